// SPDX-License-Identifier: GPL-3.0-or-later
// How the surface is presented: zoom about a point, pan limits, fit, nearest-neighbour pixels,
// and the layer above the surface that never reaches its pixels.
#include "platform/raster/viewport.h"

#include <gtest/gtest.h>

#include <limits>

#include <QPainter>
#include <cmath>

#include "platform/framework/env.h"
#include "platform/framework/view_window.h"

namespace platform {
namespace {

// Checks the viewport arithmetic on plain values first, then its effect on a view that has
// painted. The Viewport tests call the free functions, mostly with tables of cases, and compare
// the results with offsets worked out by hand. The Presentation tests share a fixture whose
// surface holds two coloured dots; they change zoom, pan, layer or size and then read the surface
// image or the presented one, which tells a change of the drawing from a change of its showing.
// The last test covers the choice of an action by its key.
TEST(Viewport, ZoomKeepsThePointAndStaysInRange) {
  struct Row {
    const char* name;
    Viewport from;
    double scale;
    QPointF about;
    Viewport want;
  } rows[] = {
      {"in about the origin", {}, 2, {0, 0}, {2, 0, 0}},
      {"in about a point", {}, 4, {100, 50}, {4, -300, -150}},
      {"out from a pan", {2, -100, -40}, 1, {100, 50}, {1, 0, 10}},
      {"beyond 800 % stops there", {}, 20, {0, 0}, {8, 0, 0}},
      {"below 25 % stops there", {}, 0.01, {40, 40}, {0.25, 30, 30}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const Viewport got = ZoomedAbout(row.from, row.scale, row.about);
    EXPECT_EQ(got, row.want);
    EXPECT_EQ(got.ToWindow(row.about), row.from.ToWindow(row.about)) << "the point stays put";
  }
}

// The offset lies between zero and window minus scaled surface, whichever way round these are. At
// scale 4 the width gives 400 - 1600 = -1200 as the lower end; at 0.5 it gives 400 - 200 = 200 as
// the upper one.
TEST(Viewport, PanReachesEveryPartOfTheSurfaceAndNoFurther) {
  const QSize window(400, 300), surface(800, 600);
  struct Row {
    const char* name;
    Viewport v;
    QSize surface;
    Viewport want;
  } rows[] = {
      {"1:1 on a surface of the window's size does not move", {1, -30, 20}, window, {1, 0, 0}},
      {"a larger surface pans to its far corner", {1, -900, -900}, surface, {1, -400, -300}},
      {"and back to its near one", {1, 50, 50}, surface, {1, 0, 0}},
      {"zoomed in, across the scaled surface", {4, -5000, -100}, window, {4, -1200, -100}},
      {"zoomed out, it stays inside the window", {0.5, 300, -10}, window, {0.5, 200, 0}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Clamped(row.v, window, row.surface), row.want);
  }
}

// A point so far out that the offsets would overflow leaves the viewport as it was, and
// clamping keeps even offsets that are not finite within the surface.
TEST(Viewport, NoZoomOrPanLeavesTheViewportNotFinite) {
  // Close enough to the largest double, about 1.8e308, that doubling it already gives infinity.
  constexpr double kHuge = 1e308;
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    const char* name;
    Viewport from;
    double scale;
    QPointF about;
  } zooms[] = {
      {"in about a point far right", {}, 8, {kHuge, 0}},
      {"from 800 % about a point far left and down", {8, -8960, 0}, 2, {-kHuge, kHuge}},
      {"out about a point far up", {2, 0, 0}, 0.25, {0, -kHuge}},
  };
  for (const auto& row : zooms) {
    SCOPED_TRACE(row.name);
    EXPECT_FALSE(CanZoomAbout(row.from, row.scale, row.about));
    EXPECT_EQ(ZoomedAbout(row.from, row.scale, row.about), row.from);
  }
  EXPECT_TRUE(CanZoomAbout({}, 8, {1e6, 1e6})) << "a point far out, but not that far";
  const QSize window(400, 300), surface(800, 600);
  // The two pans add up to infinity in x but cancel to 0 in y, so an offset that overflowed is
  // tried beside an ordinary one.
  for (const Viewport v : {Viewport{1, nan, nan}, Viewport{1, inf, -inf},
                           Panned(Panned({1, 0, 0}, kHuge, kHuge), kHuge, -kHuge)}) {
    const Viewport c = Clamped(v, window, surface);
    EXPECT_TRUE(IsFinite(c)) << c.dx << "," << c.dy;
  }
}

TEST(Viewport, FitShowsTheContentWholeAndCentred) {
  const Viewport v = Fitted(QRectF(100, 100, 200, 100), QSize(800, 600));
  EXPECT_DOUBLE_EQ(v.scale, 4);  // the width limits: 800 / 200
  // The content's centre, (200, 150), has to land on the window's centre: the offsets are 400 -
  // 800 = -400 and 300 - 600 = -300.
  EXPECT_EQ(v.ToWindow({200, 150}), QPointF(400, 300));
  // The window would allow a scale of 60 here, so the upper zoom limit decides.
  EXPECT_DOUBLE_EQ(Fitted(QRectF(0, 0, 10, 10), QSize(800, 600)).scale, kMaxZoom);
  EXPECT_EQ(Fitted(QRectF(), QSize(800, 600)), Viewport{});
}

// Tests one direction: a window pixel whose centre falls on a damaged surface pixel must be in the
// region. Extra pixels in the region are accepted, since rectangles are rounded outwards.
TEST(Viewport, EveryWindowPixelShowingADamagedSurfacePixelIsRepainted) {
  const QRect window(0, 0, 120, 90);
  const QRegion damage = QRegion(3, 4, 5, 2) + QRegion(20, 11, 1, 1) + QRegion(30, 0, 16, 16);
  const Viewport views[] = {
      {1, 0, 0}, {1, -7, 3}, {4, -10, -6}, {2.5, -3.3, 1.7}, {0.3, 5.5, 2.25}};
  for (const Viewport& v : views) {
    SCOPED_TRACE(QString("%1 %2 %3").arg(v.scale).arg(v.dx).arg(v.dy).toStdString());
    const QRegion shown = WindowRegionOf(damage, v, window);
    for (int y = 0; y < window.height(); ++y)
      for (int x = 0; x < window.width(); ++x) {
        const QPointF s = v.ToSurface(QPointF(x + 0.5, y + 0.5));
        // A cast alone would round towards zero and count a point at -0.5 as pixel 0, so window
        // pixels just outside the surface would be taken for damaged ones.
        const QPoint pixel(static_cast<int>(std::floor(s.x())),
                           static_cast<int>(std::floor(s.y())));
        if (damage.contains(pixel)) {
          ASSERT_TRUE(shown.contains(QPoint(x, y))) << x << "," << y;
        }
      }
  }
}

// Paints a black pixel at (10, 10) and a red one at (11, 10).
class DotView : public View {
 public:
  using View::View;
  void OnPaint() override {
    BeginPaint();
    DC* dc = GetDC();
    // The four numbers are edges, with the right and bottom ones excluded, so this covers a single
    // pixel.
    dc->FillSolidRect({10, 10, 11, 11}, 0xFF000000);
    dc->FillSolidRect({11, 10, 12, 11}, 0xFFFF0000);
    ReleaseDC(dc);
    EndPaint();
  }
};

class Presentation : public ::testing::Test {
 protected:
  Presentation() {
    view_.resize(80, 60);
    // Paints now, so that each test starts with the dots already on the surface.
    view_.ServePendingPaint();
  }
  // Must stay above view_, which is constructed with a reference to it; members are built in the
  // order of their declaration.
  RecordingEnv env_;
  DotView view_{env_};
};

TEST_F(Presentation, ZoomShowsEverySurfacePixelAsASharpSquare) {
  // At scale 4 about the origin, surface pixel (10, 10) covers window columns 40 to 43 and its red
  // neighbour 44 to 47, both in rows 40 to 43.
  view_.ZoomAt(4, {0, 0});
  const QImage shown = view_.PresentedImage();
  for (int y = 40; y < 44; ++y)
    for (int x = 40; x < 48; ++x) {
      SCOPED_TRACE(QString("%1,%2").arg(x).arg(y).toStdString());
      EXPECT_EQ(shown.pixel(x, y) | 0xFF000000, x < 44 ? 0xFF000000u : 0xFFFF0000u);
    }
  // The pixels just left and right of the squares must be pure white; smoothing would leave a
  // mixed colour there.
  EXPECT_EQ(shown.pixel(39, 40) | 0xFF000000, 0xFFFFFFFFu);
  EXPECT_EQ(shown.pixel(48, 43) | 0xFF000000, 0xFFFFFFFFu);
}

TEST_F(Presentation, TheLayerAndTheViewportLeaveTheSurfaceAlone) {
  // A deep copy, so that later painting into the surface cannot alter the picture it is compared
  // with.
  const QImage before = view_.SurfaceImage().copy();
  view_.SetLayerGroup("mark", {{{QPointF(10, 10), QPointF(50, 30)}, Qt::green, 6}});
  view_.SetLayerGroup("ring", {{{QPointF(20, 20)}, Qt::blue, 2, 5}});
  view_.ZoomAt(2, {30, 20});
  view_.PanBy(-7, -3);
  // Paints the surface again with the layer and the zoom in place, so that either of them leaking
  // into the drawing would show in the comparison.
  view_.InvalidateRect(nullptr, false);
  view_.ServePendingPaint();
  EXPECT_EQ(view_.SurfaceImage(), before);
  EXPECT_NE(view_.PresentedImage(), before) << "the window shows the layer and the zoom";
  view_.RemoveLayerGroup("mark");
  EXPECT_TRUE(view_.Layer().Has("ring"));
  EXPECT_FALSE(view_.Layer().Has("mark"));
}

TEST_F(Presentation, TheSurfaceIsAtLeastItsMinimumSoASmallWindowCanPanToAllOfIt) {
  view_.SetMinimumSurfaceSize(QSize(200, 100));
  view_.ServePendingPaint();
  EXPECT_EQ(view_.SurfaceImage().size(), QSize(200, 100));
  // Asks for far more than there is: the pan stops at 80 - 200 = -120 and 60 - 100 = -40.
  view_.PanBy(-1000, -1000);
  EXPECT_EQ(view_.GetViewport(), (Viewport{1, -120, -40}));
  view_.resize(300, 150);
  view_.ServePendingPaint();
  EXPECT_EQ(view_.SurfaceImage().size(), QSize(300, 150)) << "the window's size when larger";
}

TEST_F(Presentation, PannedAtOneToOneTheWindowShowsTheSurfaceShifted) {
  // Gives the pan room: at scale 1 a surface of the window's own size cannot move.
  view_.SetMinimumSurfaceSize(QSize(200, 100));
  view_.ServePendingPaint();
  view_.PanBy(-3, -2);
  const QImage shown = view_.PresentedImage();
  EXPECT_EQ(shown.pixel(7, 8) | 0xFF000000, 0xFF000000u) << "surface (10, 10)";
  EXPECT_EQ(shown.pixel(8, 8) | 0xFF000000, 0xFFFF0000u) << "surface (11, 10)";
  EXPECT_EQ(shown.pixel(6, 8) | 0xFF000000, 0xFFFFFFFFu);
}

TEST_F(Presentation, TheLayerIsBlendedOverThePictureWhereItPaintsAndNowhereElse) {
  // A stroke 3 wide centred on 20.5 covers rows 19 to 21, so row 20, read below, is wholly inside
  // it.
  view_.SetLayerGroup("line", {{{QPointF(0, 20.5), QPointF(80, 20.5)}, QColor(0, 0, 255), 3}});
  view_.SetLayerGroup("glass",
                      {{{QPointF(0, 50.5), QPointF(80, 50.5)}, QColor(255, 0, 0, 128), 3}});
  QImage shown = view_.PresentedImage();
  EXPECT_EQ(shown.pixel(40, 20) | 0xFF000000, 0xFF0000FFu) << "an opaque stroke covers";
  const QRgb glass = shown.pixel(40, 50);
  EXPECT_EQ(qRed(glass), 255);
  // Red at alpha 128 leaves 255 - 128 = 127 of the white's green; the tolerance allows for
  // rounding in the blend.
  EXPECT_NEAR(qGreen(glass), 127, 2) << "a translucent one lets the white through";
  EXPECT_EQ(shown.pixel(40, 35) | 0xFF000000, 0xFFFFFFFFu) << "between the strokes";
  view_.ZoomAt(2, {0, 0});
  shown = view_.PresentedImage();
  // The stroke's centre moves from 20.5 to 41.
  EXPECT_EQ(shown.pixel(40, 41) | 0xFF000000, 0xFF0000FFu) << "the layer follows the zoom";
  EXPECT_EQ(shown.pixel(20, 21) | 0xFF000000, 0xFF000000u) << "and so does the surface";
}

TEST(ViewAction, KeysRunTheEnabledActionThatNamesThem) {
  // Each action adds its own power of ten, so the sum tells which ones ran and how often: 11 is
  // one pause and one actual size, with the disabled action passed over although it comes first.
  int ran = 0;
  const std::vector<ViewAction> actions = {
      {"disabled", QKeySequence("Space"), [&] { ran += 100; }, false},
      {"pause", QKeySequence("Space"), [&] { ran += 1; }},
      {"actual size", QKeySequence("Ctrl+0"), [&] { ran += 10; }},
  };
  EXPECT_TRUE(RunActionForKey(actions, QKeySequence(Qt::Key_Space)));
  EXPECT_TRUE(RunActionForKey(actions, QKeySequence(Qt::CTRL | Qt::Key_0)));
  // The key without Ctrl must not match Ctrl+0.
  EXPECT_FALSE(RunActionForKey(actions, QKeySequence(Qt::Key_0)));
  EXPECT_EQ(ran, 11);
}

}  // namespace
}  // namespace platform
