// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/framework/view_window.h"

#include <gtest/gtest.h>

#include <QBackingStore>
#include <QCoreApplication>

#include "platform/framework/env.h"

namespace platform {
namespace {

// Paints one black pixel per paint at a moving place, and counts timer messages. On request
// also a line, whose damage is no rectangle, or pixels scattered over tiles of 8 x 8.
class CountingView : public View {
 public:
  using View::View;
  int paints = 0;
  std::vector<int> ticks;
  bool line = false;
  bool scattered = false;
  void OnPaint() override {
    BeginPaint();
    DC* dc = GetDC();
    dc->FillSolidRect({paints, 0, paints + 1, 1}, 0xFF000000);
    if (line) {
      dc->MoveTo(paints, 29);
      dc->LineTo(39, paints);
    }
    // Every eighth tile of a row, one tile on at each paint (so damaging two), and the next
    // row's one tile on, so that no two rows of tiles make one band.
    for (int y = 0; scattered && y < height(); y += 8)
      for (int x = (paints + y / 8) % 4 * 16; x < width(); x += 64)
        dc->FillSolidRect({x + 1, y + 1, x + 2, y + 2},
                          0xFF000000 | (paints * 0x050301 & 0xFFFFFF));
    ReleaseDC(dc);
    ++paints;
    EndPaint();
  }
  void OnTimer(int id) override { ticks.push_back(id); }
};

class ViewTest : public ::testing::Test {
 protected:
  ViewTest() {
    view_.resize(40, 30);
    view_.ServePendingPaint();  // the resize asked for an erasing paint
  }
  RecordingEnv env_;
  CountingView view_{env_};
};

TEST_F(ViewTest, WhatIsDrawnStaysUntilAnInvalidationAsksForAnErase) {
  view_.InvalidateRect(nullptr, false);
  view_.ServePendingPaint();
  EXPECT_EQ(view_.SurfaceImage().pixel(0, 0), 0xFF000000u) << "the first paint's pixel stays";
  EXPECT_EQ(view_.SurfaceImage().pixel(1, 0), 0xFF000000u);
  const Rect part{0, 0, 1, 1};
  view_.InvalidateRect(&part, true);
  view_.ServePendingPaint();
  EXPECT_EQ(view_.SurfaceImage().pixel(0, 0), 0xFFFFFFFFu) << "erased";
  EXPECT_EQ(view_.SurfaceImage().pixel(1, 0), 0xFF000000u) << "outside the update region";
}

TEST_F(ViewTest, EmptyRectanglesInvalidateNothingAndPaintsComeOncePerTurn) {
  const int before = view_.paints;
  const Rect empty{};
  view_.InvalidateRect(&empty, true);
  EXPECT_FALSE(view_.HasPendingPaint());
  view_.InvalidateRect(nullptr, false);
  view_.InvalidateRect(nullptr, true);
  view_.ServePendingPaint();
  view_.ServePendingPaint();
  EXPECT_EQ(view_.paints, before + 1);
}

TEST_F(ViewTest, ResizingAsksForAnErase) {
  view_.InvalidateRect(nullptr, false);
  view_.ServePendingPaint();
  view_.resize(50, 30);
  EXPECT_TRUE(view_.HasPendingPaint());
  view_.ServePendingPaint();
  EXPECT_EQ(view_.SurfaceImage().pixel(0, 0), 0xFFFFFFFFu);
  EXPECT_EQ(view_.SurfaceImage().width(), 50);
}

TEST_F(ViewTest, VirtualTimersFireOnlyWhileSetAndServePaintsFirst) {
  view_.DeliverTimer(1);
  EXPECT_TRUE(view_.ticks.empty());
  view_.SetTimer(1, 100);
  view_.InvalidateRect(nullptr, false);
  const int before = view_.paints;
  view_.DeliverTimer(1);
  EXPECT_EQ(view_.ticks, std::vector<int>{1});
  EXPECT_EQ(view_.paints, before + 1);
  view_.KillTimer(1);
  EXPECT_FALSE(view_.IsTimerSet(1));
  view_.DeliverTimer(1);
  EXPECT_EQ(view_.ticks.size(), 1u);
}

TEST_F(ViewTest, TheWindowShowsTheSurfaceAfterEachPaint) {
  view_.show();
  QCoreApplication::processEvents();  // exposed: from now on Qt paints it
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    view_.InvalidateRect(nullptr, i == 3);
    view_.ServePendingPaint();
    QCoreApplication::sendPostedEvents();
    QPaintDevice* device = view_.backingStore()->paintDevice();
    ASSERT_EQ(device->devType(), QInternal::Image);
    const QImage& shown = *static_cast<QImage*>(device);
    const QImage& surface = view_.SurfaceImage();
    EXPECT_EQ(shown.copy(surface.rect()).convertToFormat(surface.format()), surface);
  }
}

TEST_F(ViewTest, OnlyTheDamageAskedForIsCopiedAndAnythingElseCopiesTheRegionWhole) {
  view_.show();
  QCoreApplication::processEvents();
  QImage& shown = *static_cast<QImage*>(view_.backingStore()->paintDevice());
  auto showsTheSurface = [&] {
    const QImage presented = view_.PresentedImage();
    return shown.copy(presented.rect()).convertToFormat(presented.format()) == presented;
  };
  struct Step {
    const char* name;
    // 0 nothing; 1 scribble on the window's image and update that part; 2 zoom in and out;
    // 3 a layer above the surface; 4 none again; 5 a line; 6 three paints before Qt's
    int change;
  } steps[] = {{"the damage alone", 0}, {"the damage again", 0}, {"a foreign update", 1},
               {"after it", 0},         {"zoomed and back", 2},  {"after that", 0},
               {"with a layer", 3},     {"under the layer", 0},  {"under it again", 0},
               {"the layer gone", 4},   {"without it", 0},       {"a line", 5},
               {"after the line", 0},   {"after it again", 0},   {"paints held back", 6},
               {"after them", 0}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    if (step.change == 1) {
      shown.fill(0xFF00FF00);
      view_.update(QRect(0, 0, 40, 30));
    }
    if (step.change == 2) {
      view_.ZoomAt(4, QPointF(2, 2));
      QCoreApplication::sendPostedEvents();
      view_.ZoomAt(1, QPointF(2, 2));
    }
    if (step.change == 3)
      view_.SetLayerGroup("path",
                          {{{QPointF(0, 0.5), QPointF(39, 0.5)}, QColor(255, 0, 0, 128), 3}});
    if (step.change == 4) view_.RemoveLayerGroup("path");
    view_.line = step.change == 5;
    for (int k = step.change == 6 ? 3 : 1; k > 0; --k) {
      view_.InvalidateRect(nullptr, false);
      view_.ServePendingPaint();
    }
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(showsTheSurface());
  }
}

// Zoomed, a paint shows the drawing calls' rectangles where the viewport puts them, or the
// tiles' damage after a line: the window shows the picture whole after each paint, under a
// layer or without one, on and off the grid of window pixels.
TEST_F(ViewTest, ZoomedPaintsShowEveryChange) {
  view_.show();
  QCoreApplication::processEvents();
  QImage& shown = *static_cast<QImage*>(view_.backingStore()->paintDevice());
  struct Step {
    const char* name;
    double scale;
    QPointF about;
    bool scattered, line, layer;
  } steps[] = {
      {"four times", 4, {10, 0}, false, false, false},
      {"four times again", 4, {10, 0}, false, false, false},
      {"scattered", 4, {10, 0}, true, false, false},
      {"a line", 4, {10, 0}, true, true, false},
      {"after the line", 4, {10, 0}, false, false, false},
      {"under a layer", 4, {10, 0}, true, false, true},
      {"off the grid", 2.5, {13.3, 0.7}, true, false, true},
      {"off the grid again", 2.5, {13.3, 0.7}, false, false, true},
      {"off the grid, no layer", 2.5, {13.3, 0.7}, true, false, false},
      {"zoomed out", 0.5, {10, 0}, true, false, true},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    if (step.scale != view_.GetViewport().scale) view_.ZoomAt(step.scale, step.about);
    if (step.layer && view_.Layer().IsEmpty())
      view_.SetLayerGroup("path",
                          {{{QPointF(0, 0.5), QPointF(39, 20.5)}, QColor(255, 0, 0, 128), 3}});
    if (!step.layer) view_.RemoveLayerGroup("path");
    QCoreApplication::sendPostedEvents();  // the new viewport or layer shown whole
    view_.scattered = step.scattered;
    view_.line = step.line;
    for (int k = 0; k < 3; ++k) {
      view_.InvalidateRect(nullptr, false);
      view_.ServePendingPaint();
      QCoreApplication::sendPostedEvents();
      const QImage presented = view_.PresentedImage();
      EXPECT_EQ(shown.copy(presented.rect()).convertToFormat(presented.format()), presented)
          << "paint " << k;
    }
  }
}

// Paints held back long enough gather more damage than is worth a region: every change is
// still shown (the window whole once), and the damage alone again after that.
TEST_F(ViewTest, ManyPaintsHeldBackStillShowEveryChange) {
  view_.resize(800, 600);  // a paint damages 1 875 tiles apart, four paints 3 750
  view_.scattered = true;
  view_.show();
  QCoreApplication::processEvents();
  QImage& shown = *static_cast<QImage*>(view_.backingStore()->paintDevice());
  for (int held : {1, 4, 1, 1}) {
    SCOPED_TRACE(held);
    for (int k = 0; k < held; ++k) {
      view_.InvalidateRect(nullptr, false);
      view_.ServePendingPaint();
    }
    QCoreApplication::sendPostedEvents();
    const QImage& surface = view_.SurfaceImage();
    EXPECT_EQ(shown.copy(surface.rect()).convertToFormat(surface.format()), surface);
  }
}

// A view that only erases until it is asked to draw: its surface stays blank, and the window
// shows it in the window colour all the same, after Qt's own paints as after the view's.
class ErasingView : public View {
 public:
  using View::View;
  bool draw = false;
  void OnPaint() override {
    BeginPaint();
    if (draw) {
      DC* dc = GetDC();
      dc->FillSolidRect({5, 5, 7, 6}, 0xFF000000);
      ReleaseDC(dc);
    }
    EndPaint();
  }
};

TEST(BlankView, TheWindowShowsABlankSurfaceAsItsPictureWouldBe) {
  RecordingEnv env;
  ErasingView view(env);
  view.resize(40, 30);
  view.show();
  QCoreApplication::processEvents();
  QImage& shown = *static_cast<QImage*>(view.backingStore()->paintDevice());
  QImage white(40, 30, QImage::Format_RGB32);
  white.fill(kWindowColour);
  auto showing = [&] { return shown.copy(0, 0, 40, 30).convertToFormat(QImage::Format_RGB32); };
  EXPECT_EQ(showing(), white) << "the first paint";
  EXPECT_EQ(view.PresentedImage(), white);
  shown.fill(0xFF00FF00);
  view.update(QRect(0, 0, 40, 30));
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(showing(), white) << "an update of Qt's own";
  view.InvalidateRect(nullptr, true);
  view.ServePendingPaint();
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(showing(), white) << "an erasing paint";
  view.draw = true;
  view.InvalidateRect(nullptr, false);
  view.ServePendingPaint();
  QCoreApplication::sendPostedEvents();
  QImage drawn = white;
  drawn.setPixel(5, 5, 0xFF000000);
  drawn.setPixel(6, 5, 0xFF000000);
  EXPECT_EQ(showing(), drawn) << "the first call that draws";
  EXPECT_EQ(view.SurfaceImage(), drawn);
}

}  // namespace
}  // namespace platform
