// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/raster/device_context.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/raster/surface.h"

namespace platform {
namespace {

// Draws through a device context onto a small surface and reads exact pixel colours back from it.
// Most tests resize a WindowSurface, bind a DC to it, issue a few calls and look at Image(); where
// the background matters, Pixels() is filled first. Blits take their source from a MemoryDC, which
// needs CreateCompatibleDC and then SelectObject before BitBlt succeeds.
constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kWhite = 0xFFFFFFFF;

int CountBlack(const QImage& image) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == kBlack;
  return n;
}

// The pixel count is the longer of the two axis distances: from (12, 18) to (9, 2) that is max(3,
// 16) = 16. The rows cover both directions of each axis, because the step signs are chosen
// separately for x and y.
TEST(DeviceContext, LinesDrawTheirStartPixelButNotTheirEnd) {
  struct Row {
    const char* name;
    int x0, y0, x1, y1;
    int pixels;
  } rows[] = {
      {"left to right", 2, 5, 12, 5, 10}, {"right to left", 12, 5, 2, 5, 10},
      {"downwards", 5, 2, 5, 12, 10},     {"upwards", 5, 12, 5, 2, 10},
      {"diagonal", 2, 2, 12, 12, 10},     {"steep back", 12, 18, 9, 2, 16},
      {"a single point", 4, 4, 4, 4, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    WindowSurface surface;
    surface.Resize(20, 20);
    DC dc(&surface);
    dc.MoveTo(row.x0, row.y0);
    dc.LineTo(row.x1, row.y1);
    const QImage& image = surface.Image();
    EXPECT_EQ(CountBlack(image), row.pixels);
    // For the single point the start is also the end, so it has to stay white and the check for a
    // black start is skipped.
    if (row.pixels) {
      EXPECT_EQ(image.pixel(row.x0, row.y0), kBlack);
    }
    EXPECT_EQ(image.pixel(row.x1, row.y1), kWhite);
  }
}

TEST(DeviceContext, LinesAreClippedToTheSurface) {
  WindowSurface surface;
  surface.Resize(10, 10);
  DC dc(&surface);
  // The walk covers x from -50 to 59, 110 pixels, of which just columns 0 to 9 land on the
  // surface.
  dc.MoveTo(-50, 5);
  dc.LineTo(60, 5);
  EXPECT_EQ(CountBlack(surface.Image()), 10);
}

TEST(DeviceContext, MaskThenImageBlitsKeepTheBackgroundAroundTheShape) {
  // Two 3 x 3 cells: an image (black with a red centre) and a mask (white with a black centre).
  QImage cells(6, 3, QImage::Format_RGB32);
  cells.fill(kBlack);
  // The mask takes columns 3 to 5, so its black centre is at (4, 1), three columns right of the
  // red centre at (1, 1).
  for (int x = 3; x < 6; ++x)
    for (int y = 0; y < 3; ++y) cells.setPixel(x, y, kWhite);
  cells.setPixel(1, 1, 0xFFFF0000);
  cells.setPixel(4, 1, kBlack);
  Bitmap sheet;
  sheet.Attach(cells);

  WindowSurface surface;
  surface.Resize(5, 5);
  surface.Pixels().fill(0xFF00FF00);
  DC dc(&surface);
  MemoryDC mem;
  EXPECT_FALSE(dc.BitBlt(1, 1, 3, 3, &mem, 3, 0, RasterOp::SrcAnd)) << "no context yet";
  mem.CreateCompatibleDC(&dc);
  EXPECT_FALSE(dc.BitBlt(1, 1, 3, 3, &mem, 3, 0, RasterOp::SrcAnd)) << "no bitmap selected";
  // Both refused blits must leave the green fill as it was.
  EXPECT_EQ(surface.Image().pixel(2, 2), 0xFF00FF00u);

  mem.SelectObject(&sheet);
  // White mask pixels keep the green under AND and the black one clears it. The black surround of
  // the image then changes nothing under OR, so red lands just where the mask cleared. Surface
  // pixel (2, 2) is one in from the blit's corner and reads (4, 1) and then (1, 1).
  EXPECT_TRUE(dc.BitBlt(1, 1, 3, 3, &mem, 3, 0, RasterOp::SrcAnd));
  EXPECT_EQ(surface.Image().pixel(2, 2), kBlack) << "the mask clears the shape";
  EXPECT_TRUE(dc.BitBlt(1, 1, 3, 3, &mem, 0, 0, RasterOp::SrcPaint));
  const QImage& image = surface.Image();
  EXPECT_EQ(image.pixel(2, 2), 0xFFFF0000u) << "the image paints into it";
  EXPECT_EQ(image.pixel(1, 1), 0xFF00FF00u) << "the background stays around it";
  EXPECT_EQ(image.pixel(3, 3), 0xFF00FF00u);
  // A blit that hangs over the edge is clipped, not wrapped.
  EXPECT_TRUE(dc.BitBlt(3, 3, 3, 3, &mem, 3, 0, RasterOp::SrcAnd));
  // Of the 3 x 3 cell placed at (3, 3) a 2 x 2 corner fits on the surface, and (4, 4) gets the
  // mask's black centre.
  EXPECT_EQ(surface.Image().pixel(4, 4), kBlack);
}

TEST(DeviceContext, TextHasAnOpaqueWhiteCellAndBlackGlyphs) {
  WindowSurface surface;
  surface.Resize(60, 30);
  surface.Pixels().fill(0xFF0000FF);
  DC dc(&surface);
  dc.TextOut(5, 5, "12");
  const QImage& image = surface.Image();
  int black = 0, white = 0, other = 0;
  for (int y = 5; y < 15; ++y)
    for (int x = 5; x < 12; ++x) {
      const QRgb p = image.pixel(x, y);
      black += p == kBlack;
      white += p == kWhite;
      // The blue fill counts as other, so a zero here shows both that the glyph edges are not
      // blended and that the cell covers its background.
      other += p != kBlack && p != kWhite;
    }
  EXPECT_GT(black, 0);
  EXPECT_GT(white, 0);
  EXPECT_EQ(other, 0) << "glyphs are drawn without smoothing, on white";
  EXPECT_EQ(image.pixel(0, 0), 0xFF0000FFu) << "outside the cell nothing changes";
}

TEST(DeviceContext, CellsLetGoBeforeTheyAreShownStillDrawWhatTheyHeld) {
  // Each paint draws cells that their owner lets go of at once, before the surface draws the
  // calls: the same ones as the paint before, others, and fewer, in turn.
  WindowSurface surface;
  surface.Resize(40, 8);
  DC dc(&surface);
  // Returns a fresh image, so a cell passed straight to DrawTextCell loses its caller's reference
  // at the end of that statement.
  auto solid = [](QRgb colour) {
    QImage cell(4, 4, QImage::Format_RGB32);
    cell.fill(colour);
    return cell;
  };
  const QImage kept[] = {solid(0xFF102030), solid(0xFF405060)};
  for (int paint = 0; paint < 6; ++paint) {
    SCOPED_TRACE(paint);
    const int cells = paint % 3 == 2 ? 3 : 6;
    std::vector<QRgb> colours;
    for (int i = 0; i < cells; ++i) {
      // The factor differs for each paint and cell and stays small enough that no channel carries
      // into the next: paint 1, cell 3 gives 12 and the colour 0xFF0C1824.
      const QRgb colour = i % 2 ? 0xFF000000 | static_cast<QRgb>(0x010203 * (paint * 8 + i + 1))
                                : kept[(paint + i) % 2].pixel(0, 0);
      colours.push_back(colour);
      dc.DrawTextCell(5 * i, 2, i % 2 ? solid(colour) : kept[(paint + i) % 2]);
    }
    for (int i = 0; i < 8; ++i) solid(kWhite);  // what took the let-go pixels' place
    surface.TakeDamage();
    // Cells are 4 wide and 5 apart, so (5 * i + 1, 3) is inside cell i, clear of its neighbours.
    for (int i = 0; i < cells; ++i) EXPECT_EQ(surface.Image().pixel(5 * i + 1, 3), colours[i]) << i;
  }
}

}  // namespace
}  // namespace platform
