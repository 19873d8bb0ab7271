// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/raster/surface.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "platform/raster/device_context.h"

namespace platform {
namespace {

constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kWhite = 0xFFFFFFFF;

// A sheet of four 5 x 5 cells: a mask (black disc on white), a white-on-black image of the
// disc, a red one (which blends when ORed on its own) and a grey square.
QImage SheetImage() {
  QImage sheet(20, 5, QImage::Format_RGB32);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 5; ++x) {
      const bool disc = (x - 2) * (x - 2) + (y - 2) * (y - 2) <= 4;
      sheet.setPixel(x, y, disc ? kBlack : kWhite);
      sheet.setPixel(5 + x, y, disc ? kWhite : kBlack);
      sheet.setPixel(10 + x, y, disc ? 0xFFFF0000 : kBlack);
      sheet.setPixel(15 + x, y, 0xFFC0C0C0);
    }
  return sheet;
}

// One drawing call, as a script of the test.
struct Call {
  int kind;  // 0 blit, 1 line, 2 text, 3 fill, 4 sprite, 5 fill to (a, b), 6 OR of a x b,
             // 7 two sprites of the whole sheet
  int x, y, a, b;
};

// The call's numbers may be negative; a choice among n things takes them modulo n upwards.
int Pick(int v, int n) { return (v % n + n) % n; }

void Draw(DC& dc, const MemoryDC& sheet, const Call& c) {
  static const RasterOp kOps[] = {RasterOp::SrcAnd, RasterOp::SrcPaint, RasterOp::SrcPaint,
                                  RasterOp::SrcPaint, RasterOp::SrcCopy};
  switch (c.kind) {
    case 0: dc.BitBlt(c.x, c.y, 5, 5, &sheet, 5 * Pick(c.a, 4), 0, kOps[Pick(c.a, 5)]); break;
    case 1: dc.MoveTo(c.x, c.y), dc.LineTo(c.a, c.b); break;
    case 2: dc.TextOut(c.x, c.y, QString::number(c.a % 3)); break;
    case 3:
      dc.FillSolidRect({c.x, c.y, c.x + c.a % 9, c.y + c.b % 9}, c.a % 2 ? kWhite : 0xFF00FF00);
      break;
    case 4:  // the mask, then the white or the red disc over it, as a sprite is drawn
      dc.BitBlt(c.x, c.y, 5, 5, &sheet, 0, 0, RasterOp::SrcAnd);
      dc.BitBlt(c.x, c.y, 5, 5, &sheet, 5 + 5 * Pick(c.a, 2), 0, RasterOp::SrcPaint);
      break;
    case 5: dc.FillSolidRect({c.x, c.y, c.a, c.b}, 0xFF00FF00); break;
    case 6: dc.BitBlt(c.x, c.y, c.a, c.b, &sheet, 10, 0, RasterOp::SrcPaint); break;
    case 7:  // the whole sheet as a sprite's mask, then as its image, twice over side by side
      for (int copy = 0; copy < 2; ++copy) {
        dc.BitBlt(c.x + 20 * copy, c.y, 20, 5, &sheet, 0, 0, RasterOp::SrcAnd);
        dc.BitBlt(c.x + 20 * copy, c.y, 20, 5, &sheet, 0, 0, RasterOp::SrcPaint);
      }
      break;
  }
}

// What a window shows: the surface's damaged parts copied over what it showed before.
void Show(WindowSurface& surface, QImage& shown) {
  const QRegion damage = surface.TakeDamage();
  const QImage& image = surface.Image();
  for (const QRect& r : damage)
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) shown.setPixel(x, y, image.pixel(x, y));
}

long Area(const QRegion& region) {
  long area = 0;
  for (const QRect& r : region) area += static_cast<long>(r.width()) * r.height();
  return area;
}

class SurfaceDamage : public ::testing::Test {
 protected:
  SurfaceDamage() {
    bitmap_.Attach(SheetImage());
    sheet_.CreateCompatibleDC(nullptr);
    sheet_.SelectObject(&bitmap_);
    surface_.Resize(96, 64);
  }
  // Draws the paints one after another on the surface, which draws them inside the damage,
  // and on a reference that draws every call as it comes; after each, what a window showing
  // the damage shows, the surface and the reference must agree. The surface's pixels are read
  // before the call readAt(paint) of each, if it has one.
  template <class ReadAt>
  void ExpectShownAsDrawnWhole(const std::vector<std::vector<Call>>& paints, ReadAt readAt) {
    WindowSurface reference;
    reference.Resize(surface_.Width(), surface_.Height());
    surface_.TakeDamage();
    reference.Pixels() = surface_.Image();
    QImage shown = surface_.Image().copy();
    DC dc(&surface_), referenceDc(&reference);
    for (std::size_t k = 0; k < paints.size(); ++k) {
      SCOPED_TRACE(k);
      const int read = readAt(k);
      for (std::size_t i = 0; i < paints[k].size(); ++i) {
        if (static_cast<int>(i) == read) surface_.Image();
        Draw(dc, sheet_, paints[k][i]);
        Draw(referenceDc, sheet_, paints[k][i]);
        reference.Image();
      }
      Show(surface_, shown);
      reference.TakeDamage();
      ASSERT_EQ(shown, surface_.Image());
      ASSERT_EQ(surface_.Image(), reference.Image());
    }
  }
  Bitmap bitmap_;
  MemoryDC sheet_;
  WindowSurface surface_;
};

TEST_F(SurfaceDamage, WhatIsShownAlwaysMatchesTheSurface) {
  // Paints that mostly repeat the one before, with calls moved, dropped, added and overlapping
  // each other, as a network's paints do; after each, the shown copy must equal the surface,
  // and the surface, which draws the calls inside the damage only, must equal one that drew
  // each call as it came. Some paints read the pixels halfway.
  WindowSurface reference;
  reference.Resize(96, 64);
  DC referenceDc(&reference);
  std::mt19937 random(7);
  auto any = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  auto anyCall = [&] { return Call{any(4), any(110) - 8, any(80) - 8, any(110) - 8, any(80) - 8}; };
  std::vector<Call> paint;
  for (int i = 0; i < 40; ++i) paint.push_back(anyCall());
  QImage shown(96, 64, QImage::Format_RGB32);
  shown.fill(0xFF123456);  // nothing shown yet: the first presentation covers everything
  DC dc(&surface_);
  for (int round = 0; round < 300; ++round) {
    SCOPED_TRACE(round);
    for (int change = any(4); change > 0; --change) {
      Call& c = paint[static_cast<std::size_t>(any(static_cast<int>(paint.size())))];
      switch (any(4)) {
        case 0: c.x += any(7) - 3, c.y += any(7) - 3; break;
        case 1: c = anyCall(); break;
        case 2:
          if (paint.size() > 1) paint.pop_back();
          break;
        case 3: paint.push_back(anyCall()); break;
      }
    }
    const std::size_t readAt = any(3) == 0 ? static_cast<std::size_t>(any(40)) : paint.size();
    for (std::size_t i = 0; i < paint.size(); ++i) {
      if (i == readAt) surface_.Image();
      Draw(dc, sheet_, paint[i]);
      Draw(referenceDc, sheet_, paint[i]);
      reference.Image();  // drawn at once
    }
    Show(surface_, shown);
    reference.TakeDamage();
    ASSERT_EQ(shown, surface_.Image());
    ASSERT_EQ(surface_.Image(), reference.Image());
  }
}

TEST_F(SurfaceDamage, PacketsMovingOverLinesShowWhatDrawingEveryCallGives) {
  // As a network's ticks: lines and still sprites, with sprites moving a pixel or two a paint
  // over them and over each other, at every row and column of a tile; some paints read the
  // pixels halfway, some between a sprite's mask and its image.
  std::mt19937 random(11);
  auto any = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  std::vector<Call> paint;
  for (int i = 0; i < 6; ++i) paint.push_back({1, any(96), any(64), any(96), any(64)});
  for (int i = 0; i < 4; ++i) paint.push_back({4, any(90), any(58), i, 0});
  paint.push_back({5, 2, 30, 91, 34});  // wider than eight tiles
  for (int i = 0; i < 12; ++i) paint.push_back({4, any(100) - 6, any(70) - 6, i, 0});
  std::vector<std::vector<Call>> paints;
  for (int round = 0; round < 200; ++round) {
    for (std::size_t i = 11; i < paint.size(); ++i) {
      paint[i].x += any(5) - 2;
      paint[i].y += any(5) - 2;
    }
    if (any(8) == 0)
      paint[static_cast<std::size_t>(any(6))] = {1, any(96), any(64), any(96), any(64)};
    paints.push_back(paint);
  }
  ExpectShownAsDrawnWhole(paints, [&](std::size_t) { return any(4) == 0 ? any(40) : -1; });
}

TEST_F(SurfaceDamage, EdgesOfTheDamageShowWhatDrawingEveryCallGives) {
  // Each case paints its first list, then the second, and the third if it has one.
  struct Case {
    const char* name;
    std::vector<std::vector<Call>> paints;
    int readAt = -1;  // in each paint, the pixels are read before this call
    QSize size = {96, 64};
  };
  const std::vector<Call> lines = {{1, 0, 0, 40, 16}, {1, 0, 15, 40, 0}, {1, 12, 0, 12, 20}};
  auto with = [](std::vector<Call> calls, std::initializer_list<Call> more) {
    calls.insert(calls.end(), more);
    return calls;
  };
  const std::vector<Case> cases = {
      {"a sprite moving down across a tile's edge over lines",
       {with(lines, {{4, 8, 3, 0, 0}}), with(lines, {{4, 8, 4, 0, 0}}),
        with(lines, {{4, 8, 11, 0, 0}})}},
      {"a sprite moving right across a tile's edge over lines",
       {with(lines, {{4, 3, 6, 1, 0}}), with(lines, {{4, 4, 6, 1, 0}}),
        with(lines, {{4, 11, 6, 1, 0}})}},
      {"a line through rows of a damaged tile that a later block covers and no damage does",
       {{{1, 16, 0, 32, 8}, {5, 16, 0, 32, 8}, {0, 18, 5, 0, 0}},
        {{1, 16, 0, 32, 8}, {5, 16, 0, 32, 8}, {0, 18, 6, 0, 0}}}},
      {"a line changing under a block that stays",
       {{{1, 0, 2, 30, 9}, {5, 4, 4, 12, 6}}, {{1, 0, 3, 30, 9}, {5, 4, 4, 12, 6}}}},
      {"a sprite beside a lone mask and an image at another place",
       {{{4, 30, 30, 0, 0}, {0, 30, 30, 0, 0}, {0, 31, 30, 1, 0}, {4, 40, 30, 1, 0}},
        {{4, 31, 31, 0, 0}, {0, 30, 31, 0, 0}, {0, 32, 30, 1, 0}, {4, 40, 29, 1, 0}}}},
      {"a mask and then an image of another size at its place",
       {with(lines, {{0, 6, 6, 0, 0}, {6, 6, 6, 3, 5}}),
        with(lines, {{0, 6, 7, 0, 0}, {6, 6, 7, 5, 3}})}},
      {"the pixels read between a sprite's mask and its image",
       {with(lines, {{4, 6, 6, 0, 0}}), with(lines, {{4, 7, 6, 0, 0}})},
       4},
      {"sprites of every width up to forty, clipped at the image's edge, over lines",
       {with(lines, {{7, 60, 3, 0, 0}, {7, 1, 20, 0, 0}}),
        with(lines, {{7, 57, 4, 0, 0}, {7, 2, 21, 0, 0}}),
        with(lines, {{7, 70, 2, 0, 0}, {7, -13, 19, 0, 0}}),
        with(lines, {{7, 91, 3, 0, 0}, {7, -38, 20, 0, 0}})}},
      {"a block wider than eight tiles under a moving sprite",
       {{{5, 2, 20, 90, 27}, {4, 70, 22, 0, 0}, {2, 60, 18, 1, 0}},
        {{5, 2, 20, 90, 27}, {4, 71, 23, 0, 0}, {2, 60, 18, 1, 0}},
        {{5, 2, 20, 90, 27}, {4, 62, 16, 1, 0}, {2, 60, 18, 1, 0}}}},
      {"sprites and lines at the edges of an image of part tiles",
       {{{1, 0, 60, 92, 55}, {4, 90, 58, 0, 0}, {4, -2, -3, 1, 0}},
        {{1, 0, 60, 92, 56}, {4, 91, 57, 0, 0}, {4, -3, -2, 1, 0}},
        {{1, 0, 60, 92, 56}, {4, 88, 56, 0, 0}, {4, -1, -1, 1, 0}}},
       -1,
       {93, 61}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    surface_.Resize(c.size.width(), c.size.height());
    ExpectShownAsDrawnWhole(c.paints, [&](std::size_t) { return c.readAt; });
  }
}

TEST_F(SurfaceDamage, TheDamageTakenHasOneRectangleForEachRunOfTilesOfARow) {
  // As QRegion::setRects wants them: tiles side by side make one rectangle, also across the
  // eight tiles tested together.
  surface_.TakeDamage();
  DC dc(&surface_);
  dc.FillSolidRect({40, 8, 90, 16}, kWhite);  // tiles 5 to 11 of one row
  dc.FillSolidRect({0, 24, 20, 26}, kWhite);  // tiles 0 to 2, and 4 to 9, of another
  dc.FillSolidRect({32, 24, 80, 26}, kWhite);
  const QRegion damage = surface_.TakeDamage();
  const std::vector<QRect> rects(damage.begin(), damage.end());
  EXPECT_EQ(rects, (std::vector<QRect>{{40, 8, 56, 8}, {0, 24, 24, 8}, {32, 24, 48, 8}}));
}

TEST_F(SurfaceDamage, ARepeatedPaintDamagesOnlyWhatMovedAndWhatBlends) {
  DC dc(&surface_);
  const std::vector<Call> still = {
      {1, 0, 0, 95, 63}, {2, 40, 40, 1, 0}, {3, 60, 5, 7, 7}, {0, 10, 10, 0, 0}, {0, 10, 10, 1, 0}};
  auto paint = [&](int packetX, bool blending) {
    for (const Call& c : still) Draw(dc, sheet_, c);
    Draw(dc, sheet_, {0, packetX, 50, 0, 0});  // a packet: mask, then its image
    Draw(dc, sheet_, {0, packetX, 50, blending ? 2 : 1, 0});
    return surface_.TakeDamage();
  };
  paint(70, false);
  EXPECT_TRUE(paint(70, false).isEmpty()) << "the same calls again";
  const QRegion moved = paint(80, false);
  EXPECT_TRUE(moved.contains(QRect(70, 50, 5, 5))) << "where it was";
  EXPECT_TRUE(moved.contains(QRect(80, 50, 5, 5))) << "where it is";
  EXPECT_FALSE(moved.intersects(QRect(0, 0, 40, 40))) << "the line and the sprite stayed";
  EXPECT_LE(Area(moved), 2 * 16 * 16);
  paint(80, true);
  EXPECT_TRUE(paint(80, true).contains(QRect(80, 50, 5, 5))) << "red ORed alone blends";
  surface_.Resize(100, 64);
  EXPECT_TRUE(surface_.TakeDamage().xored(QRegion(0, 0, 100, 64)).isEmpty())
      << "a resize shows everything";
}

TEST_F(SurfaceDamage, ABlankSurfaceKeepsNoPictureUntilACallDrawsSomethingElse) {
  // Each case on a blank surface and on one whose picture was made at once: the damage taken
  // at each step and the pixels at the end agree, and only calls that draw something other
  // than the window colour make the picture.
  enum Kind { kCall, kTake, kSettle, kResize };
  struct Step {
    Kind kind;
    Call call{};  // the call, or the new size as (a, b)
  };
  const Call whiteWhole{3, 0, 0, 99, 99}, whitePart{3, 10, 10, 5, 7}, green{3, 4, 4, 2, 2};
  struct Case {
    const char* name;
    std::vector<Step> steps;
    bool blank;
  } cases[] = {
      {"nothing drawn", {}, true},
      {"white fills, the whole and a part, waiting and at once",
       {{kCall, whiteWhole}, {kTake}, {kCall, whitePart}, {kSettle}, {kCall, whitePart}, {kTake}},
       true},
      {"resized while blank", {{kCall, whiteWhole}, {kResize, {0, 0, 0, 120, 40}}, {kTake}}, true},
      {"a green fill", {{kCall, whiteWhole}, {kCall, green}, {kTake}}, false},
      {"a green fill at once", {{kSettle}, {kCall, green}, {kTake}}, false},
      {"a line", {{kCall, {1, 3, 3, 40, 20}}, {kTake}}, false},
      {"a sprite", {{kCall, {4, 20, 20, 1, 0}}, {kTake}}, false},
      {"a text", {{kCall, {2, 30, 30, 1, 0}}, {kTake}}, false},
      {"drawn, then resized", {{kCall, green}, {kResize, {0, 0, 0, 120, 40}}, {kTake}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WindowSurface blank, made;
    blank.Resize(96, 64);
    made.Resize(96, 64);
    made.Pixels();
    ASSERT_TRUE(blank.Blank());
    ASSERT_FALSE(made.Blank());
    DC blankDc(&blank), madeDc(&made);
    for (const Step& step : c.steps) {
      switch (step.kind) {
        case kCall:
          Draw(blankDc, sheet_, step.call);
          Draw(madeDc, sheet_, step.call);
          break;
        case kTake: EXPECT_EQ(blank.TakeDamage(), made.TakeDamage()); break;
        case kSettle: blank.Blank(), made.Blank(); break;
        case kResize:
          blank.Resize(step.call.a, step.call.b);
          made.Resize(step.call.a, step.call.b);
          break;
      }
    }
    EXPECT_EQ(blank.Blank(), c.blank);
    EXPECT_EQ(blank.Width(), made.Width());
    EXPECT_EQ(blank.Image(), made.Image());
    EXPECT_FALSE(blank.Blank()) << "reading the pixels makes them";
  }
}

}  // namespace
}  // namespace platform
