// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/raster/nearest_scale.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <cmath>

namespace platform {
namespace {

// Overlapping, nested, abutting and repeated rectangles give the pixels, and the rectangles,
// of the region their union makes.
TEST(UnionOfTest, GivesTheRegionOfTheRectangles) {
  // The rectangles are given as left, top, width and height, so {2, 3, 0, 5} is empty.
  struct Row {
    const char* name;
    std::vector<QRect> rects;
  } rows[] = {
      {"none", {}},
      {"one", {{2, 3, 4, 5}}},
      {"empty ones", {{2, 3, 0, 5}, {1, 1, 3, 3}, {4, 4, 2, 0}}},
      {"a place left and reached", {{10, 10, 15, 15}, {11, 10, 15, 15}}},
      {"side by side", {{0, 0, 4, 4}, {4, 0, 4, 4}}},
      {"one above the other", {{0, 0, 4, 4}, {0, 4, 4, 4}}},
      {"nested", {{0, 0, 10, 10}, {2, 2, 3, 3}}},
      {"the same twice", {{5, 5, 3, 3}, {5, 5, 3, 3}}},
      {"crossing", {{0, 4, 12, 2}, {5, 0, 2, 12}}},
      {"apart in one band", {{0, 0, 3, 3}, {10, 0, 3, 3}, {20, 1, 3, 1}}},
      {"steps", {{0, 0, 5, 5}, {3, 3, 5, 5}, {6, 6, 5, 5}, {1, 9, 2, 2}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    QRegion expected;
    // QRegion's own union, one rectangle at a time, is the reference that the sweep has to match.
    for (const QRect& r : row.rects) expected += r;
    const QRegion got = UnionOf(row.rects);
    EXPECT_EQ(got, expected);
    // The number of rectangles is compared as well, since it grows if the sweep fails to join
    // bands that a region would keep as one.
    EXPECT_EQ(got.rectCount(), expected.rectCount());
    EXPECT_TRUE(got.subtracted(expected).isEmpty());
    EXPECT_TRUE(expected.subtracted(got).isEmpty());
  }
  // Many small ones, as a tick's packets give.
  std::vector<QRect> many;
  QRegion expected;
  for (int k = 0; k < 300; ++k) {
    // The multipliers scatter the rectangles in a fixed, repeatable way, with much overlap: k = 10
    // gives one at (170, 80), 15 wide and 7 high.
    const QRect r((k * 37) % 200, (k * 53) % 150, 5 + k % 11, 4 + k % 7);
    many.push_back(r);
    expected += r;
  }
  const QRegion got = UnionOf(many);
  EXPECT_EQ(got.rectCount(), expected.rectCount());
  EXPECT_TRUE(got.subtracted(expected).isEmpty());
  EXPECT_TRUE(expected.subtracted(got).isEmpty());
}

// Each window pixel shows the surface pixel under its centre, through a map or without one,
// for areas inside the window, across its edges and beyond the surface.
TEST(DrawNearestTest, EachWindowPixelShowsTheSurfacePixelUnderItsCentre) {
  QImage surface(23, 17, QImage::Format_RGB32);
  for (int y = 0; y < surface.height(); ++y)
    for (int x = 0; x < surface.width(); ++x)
      surface.setPixel(x, y, 0xFF000000 | (x << 16) | (y << 8) | (x * y & 0xFF));
  // Its red, 200, is above the surface's highest, 22, so it cannot be mistaken for a surface
  // pixel.
  constexpr QRgb kBeyond = 0xFFC8C8C8;
  const QRect window(0, 0, 40, 30);
  struct Row {
    const char* name;
    Viewport v;
    QRect area;
  } rows[] = {
      {"four times", {4, -20, -8}, {0, 0, 40, 30}},
      {"four times, a part", {4, -20, -8}, {5, 3, 9, 7}},
      {"a quarter more, off the grid", {1.25, -3.3, 2.7}, {0, 0, 40, 30}},
      {"zoomed out, the surface inside", {0.5, 7.5, 4.25}, {0, 0, 40, 30}},
      {"across the window's edges", {2.5, -1.6, -0.4}, {-3, 25, 50, 10}},
      {"panned at one to one", {1, 3, -2}, {0, 0, 40, 30}},
      {"panned by a fraction", {1, 0.5, 0.5}, {1, 1, 30, 20}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The frame is 44 x 32 and the offset (3, 1), so it holds window columns -3 to 40 and rows -1
    // to 30, a little more than the map's window on all sides.
    QImage expected(window.size() + QSize(4, 2), QImage::Format_RGB32);
    // This filler does not occur on the surface either, and it has to survive outside the drawn
    // area, so a write past the area fails the comparison.
    expected.fill(0xFF123456);
    const QPoint at(3, 1);
    const QRect drawn = row.area & expected.rect().translated(-at);
    for (int y = drawn.top(); y <= drawn.bottom(); ++y)
      for (int x = drawn.left(); x <= drawn.right(); ++x) {
        // Works the source out afresh for each pixel, with no map and no row copies. At scale 0.5
        // and offset 7.5, window column 7 shows surface column 0 and column 8 shows 2, while
        // column 19 gives 24, beyond the surface's 23.
        const double sx = std::floor((x + 0.5 - row.v.dx) / row.v.scale);
        const double sy = std::floor((y + 0.5 - row.v.dy) / row.v.scale);
        const bool inside = sx >= 0 && sy >= 0 && sx < surface.width() && sy < surface.height();
        expected.setPixel(
            x + at.x(), y + at.y(),
            inside ? surface.pixel(static_cast<int>(sx), static_cast<int>(sy)) : kBeyond);
      }
    QImage plain(expected.size(), QImage::Format_RGB32);
    plain.fill(0xFF123456);
    DrawNearest(surface, row.v, plain, at, row.area, kBeyond);
    EXPECT_EQ(plain, expected) << "without a map";
    QImage mapped(expected.size(), QImage::Format_RGB32);
    mapped.fill(0xFF123456);
    // The map covers the window but not the frame's margin, so the row across the window's edges
    // needs the fallback to drawing without this map. The one-to-one pan takes the row copy in
    // both calls.
    const NearestMap map = MapNearest(row.v, surface.size(), window);
    DrawNearest(surface, map, mapped, at, row.area, kBeyond);
    EXPECT_EQ(mapped, expected) << "through a map";
  }
}

}  // namespace
}  // namespace platform
