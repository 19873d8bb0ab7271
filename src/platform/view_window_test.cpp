/*
 * Tests View by invalidating, serving paints and delivering timers by hand under a RecordingEnv.
 * CountingView leaves a trail on the surface: paint n, counted from 0, blackens pixel (n, 0), so
 * the top row tells which paints survived and which were erased. The last test also shows the
 * window and compares Qt's backing store with the surface.
 */
#include "platform/view_window.h"

#include <gtest/gtest.h>

#include <QBackingStore>
#include <QCoreApplication>

#include "platform/env.h"

namespace platform {
namespace {

// Paints one black pixel per paint at a moving place, and counts timer messages.
class CountingView : public View {
 public:
  int paints = 0;
  std::vector<int> ticks;
  void OnPaint() override {
    BeginPaint();
    DC* dc = GetDC();
    dc->FillSolidRect({paints, 0, paints + 1, 1}, 0xFF000000);
    ReleaseDC(dc);
    ++paints;
    EndPaint();
  }
  void OnTimer(int id) override { ticks.push_back(id); }
};

class ViewTest : public ::testing::Test {
 protected:
  ViewTest() : scoped_(env_) {
    view_.resize(40, 30);
    // Each test therefore starts with one paint done and pixel (0, 0) black.
    view_.ServePendingPaint();  // the resize asked for an erasing paint
  }
  // The order matters: view_ is built after the environment is in place and destroyed before it
  // goes.
  RecordingEnv env_;
  ScopedEnv scoped_;
  CountingView view_;
};

TEST_F(ViewTest, WhatIsDrawnStaysUntilAnInvalidationAsksForAnErase) {
  view_.InvalidateRect(nullptr, false);
  view_.ServePendingPaint();
  EXPECT_EQ(view_.SurfaceImage().pixel(0, 0), 0xFF000000u) << "the first paint's pixel stays";
  EXPECT_EQ(view_.SurfaceImage().pixel(1, 0), 0xFF000000u);
  const Rect part{0, 0, 1, 1};
  // The paint this leads to is the third and draws at (2, 0), so it touches neither pixel checked
  // below.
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
  // Finds nothing pending, as the first call served both invalidations.
  view_.ServePendingPaint();
  EXPECT_EQ(view_.paints, before + 1);
}

TEST_F(ViewTest, ResizingAsksForAnErase) {
  view_.InvalidateRect(nullptr, false);
  view_.ServePendingPaint();
  view_.resize(50, 30);
  EXPECT_TRUE(view_.HasPendingPaint());
  // This third paint draws at (2, 0), so white at (0, 0) can only come from the erase.
  view_.ServePendingPaint();
  EXPECT_EQ(view_.SurfaceImage().pixel(0, 0), 0xFFFFFFFFu);
  EXPECT_EQ(view_.SurfaceImage().width(), 50);
}

TEST_F(ViewTest, VirtualTimersFireOnlyWhileSetAndServePaintsFirst) {
  // The timer is not set yet, so nothing may be recorded.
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
    // Only round 3 erases; the others add a pixel to what is already there.
    view_.InvalidateRect(nullptr, i == 3);
    view_.ServePendingPaint();
    // Delivers the update Qt has queued, so the backing store is repainted before it is compared.
    QCoreApplication::sendPostedEvents();
    QPaintDevice* device = view_.backingStore()->paintDevice();
    ASSERT_EQ(device->devType(), QInternal::Image);
    const QImage& shown = *static_cast<QImage*>(device);
    const QImage& surface = view_.SurfaceImage();
    // The backing store may differ from the surface in size and format, so it is cropped and
    // converted first.
    EXPECT_EQ(shown.copy(surface.rect()).convertToFormat(surface.format()), surface);
  }
}

}  // namespace
}  // namespace platform
