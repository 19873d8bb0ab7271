// SPDX-License-Identifier: GPL-3.0-or-later
// Window device contexts against plain per-pixel references: lines (start pixel drawn, end
// pixel not) and blits with each raster operation, clipped at every edge of both pictures.
#include "platform/raster/device_context.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <cstdlib>

#include "platform/raster/surface.h"
#include "res/program_settings.h"
#include "res/resource_ids.h"

namespace platform {
namespace {

constexpr int kW = 40, kH = 30;
QImage Ground() {
  QImage image(kW, kH, QImage::Format_RGB32);
  // Red reaches 39 * 6 = 234 and green 29 * 8 = 232, so both fit their byte and every pixel has a
  // colour of its own: a copy shifted by one pixel shows. The fixed blue keeps all of them from
  // being black, the pen's colour.
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x)
      image.setPixel(x, y, 0xFF000000 | (x * 6) << 16 | (y * 8) << 8 | 0x55);
  return image;
}

// Bresenham's line for every direction. The loop stops on reaching the end point, before drawing
// it, so equal ends draw nothing.
void ReferenceLine(QImage& image, int x0, int y0, int x1, int y1) {
  const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  // From (0,0) to (2,1), dx is 2, dy is -1 and err starts at 1. The first pass draws (0,0) and
  // steps both ways, leaving err at 2; the second draws (1,1) and steps right only, on to the end.
  int err = dx + dy;
  while (x0 != x1 || y0 != y1) {
    // Each pixel is tested by itself and the line is never shortened, so the visible part keeps
    // the steps of the whole line.
    if (x0 >= 0 && y0 >= 0 && x0 < image.width() && y0 < image.height())
      image.setPixel(x0, y0, 0xFF000000);
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += sy;
    }
  }
}

TEST(WindowDC, LinesMatchThePixelReference) {
  struct Row {
    const char* name;
    int x0, y0, x1, y1;
  } rows[] = {
      {"right", 5, 5, 30, 5},
      {"left", 30, 6, 5, 6},
      {"down", 7, 2, 7, 25},
      {"up", 8, 25, 8, 2},
      {"shallow", 2, 3, 37, 12},
      {"steep back", 30, 28, 22, 1},
      {"one pixel", 10, 10, 11, 10},
      {"empty", 12, 12, 12, 12},
      {"in from the left edge", -15, -4, 20, 20},
      {"out past the right edge", 20, 20, 70, 35},
      {"wholly outside", -10, -10, -1, 50},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    WindowSurface surface;
    surface.Resize(kW, kH);
    surface.Pixels() = Ground();
    QImage expected = Ground();
    DC dc(&surface);
    dc.MoveTo(row.x0, row.y0);
    dc.LineTo(row.x1, row.y1);
    ReferenceLine(expected, row.x0, row.y0, row.x1, row.y1);
    EXPECT_EQ(surface.Image(), expected);
    // The image comparison covers this already; the extra check names the rule when it breaks. It
    // can rely on the ground having no black pixel.
    const bool endInside = row.x1 >= 0 && row.x1 < kW && row.y1 >= 0 && row.y1 < kH;
    if (endInside) {
      EXPECT_NE(surface.Image().pixel(row.x1, row.y1), 0xFF000000u) << "end pixel not drawn";
    }
  }
}

TEST(WindowDC, BlitsMatchThePixelReferenceAtEveryEdge) {
  Bitmap sheet;
  // Without the sheet there would be no source pixels and each blit below would return false.
  ASSERT_TRUE(sheet.LoadBitmap(res::kIdbCells));
  MemoryDC cells;
  cells.CreateCompatibleDC(nullptr);
  cells.SelectObject(&sheet);
  // The reference reads the context's converted picture, so a difference in pixel format cannot
  // pass for a blit error.
  const QImage& src = *cells.Picture();
  struct Row {
    const char* name;
    int x, y, w, h, sx, sy;
  } rows[] = {
      {"inside", 10, 8, 15, 15, 30, 0},
      {"off the left and top", -6, -4, 15, 15, 0, 0},
      {"off the right and bottom", 33, 22, 15, 15, 45, 0},
      {"source past the sheet's end", 5, 5, 20, 20, 80, 0},
      {"source before the sheet", 5, 5, 15, 15, -5, -3},
      {"wholly outside", 50, 5, 15, 15, 0, 0},
  };
  for (const Row& row : rows) {
    for (RasterOp op : {RasterOp::SrcCopy, RasterOp::SrcAnd, RasterOp::SrcPaint}) {
      SCOPED_TRACE(std::string(row.name) + ", op " + std::to_string(static_cast<int>(op)));
      WindowSurface surface;
      surface.Resize(kW, kH);
      surface.Pixels() = Ground();
      QImage expected = Ground();
      for (int r = 0; r < row.h; ++r) {
        for (int c = 0; c < row.w; ++c) {
          const int dx = row.x + c, dy = row.y + r, sx = row.sx + c, sy = row.sy + r;
          // Skipping single pixels does the work of BitBlt's ranges: for the block at (-6, -4) the
          // first pixel kept is c = 6, r = 4.
          if (dx < 0 || dy < 0 || dx >= kW || dy >= kH) continue;
          if (sx < 0 || sy < 0 || sx >= src.width() || sy >= src.height()) continue;
          // The destination is read before it is written, as AND and OR need its old value; the
          // top byte is set to 0xFF to stay a valid RGB32 pixel.
          const QRgb d = expected.pixel(dx, dy), s = src.pixel(sx, sy);
          expected.setPixel(dx, dy,
                            op == RasterOp::SrcCopy  ? s
                            : op == RasterOp::SrcAnd ? (0xFF000000 | (d & s))
                                                     : (0xFF000000 | d | s));
        }
      }
      DC dc(&surface);
      // True is expected even for the block wholly outside: having nothing to draw is no failure.
      EXPECT_TRUE(dc.BitBlt(row.x, row.y, row.w, row.h, &cells, row.sx, row.sy, op));
      EXPECT_EQ(surface.Image(), expected);
    }
  }
  // Neither created nor given a bitmap, so the blit has to refuse it.
  MemoryDC none;
  WindowSurface surface;
  surface.Resize(kW, kH);
  DC dc(&surface);
  EXPECT_FALSE(dc.BitBlt(0, 0, 15, 15, &none, 0, 0, RasterOp::SrcCopy));
}

TEST(WindowDC, TextIsDrawnAsAPainterWouldInAnOpaqueCell) {
  struct Row {
    const char* name;
    int x, y;
    QString text;
  } rows[] = {
      {"number", 3, 4, "17"},
      {"same number again", 20, 10, "17"},
      {"value", 2, 12, "0.250000"},
      {"link target", 1, 1, ">42:"},
      {"Japanese", 0, 8, "解がありません"},
      {"off the left and top", -7, -5, "0.987654"},
      {"off the right and bottom", 30, 24, ">99:"},
      {"empty", 5, 5, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    WindowSurface surface;
    // The reference takes its font from this surface too, so both sides draw with the same one.
    surface.SetTextFont(WindowFont(res::kWindowFont));
    surface.Resize(kW, kH);
    surface.Pixels() = Ground();
    DC(&surface).TextOut(row.x, row.y, row.text);
    QImage expected = Ground();
    {
      // The painter lives in a block of its own so that it has finished with the picture before
      // the comparison.
      QPainter p(&expected);
      p.setFont(surface.Texts().Font());
      p.setPen(Qt::black);
      p.setBackground(Qt::white);
      p.setBackgroundMode(Qt::OpaqueMode);
      const QFontMetrics metrics = p.fontMetrics();
      // The cell is as wide as the text's advance and as high as the font, whatever the glyphs
      // cover. Empty text gives a width of 0, and the ground stays as it was.
      const QRect cell(row.x, row.y, metrics.horizontalAdvance(row.text), metrics.height());
      p.fillRect(cell, Qt::white);
      // drawText clips to the rectangle it is given unless told otherwise, so glyph parts that
      // reach past the cell are cut here as well.
      p.drawText(cell, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, row.text);
    }
    EXPECT_EQ(surface.Image(), expected);
  }
}

}  // namespace
}  // namespace platform
