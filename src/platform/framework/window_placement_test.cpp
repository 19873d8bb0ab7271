// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/framework/window_placement.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Centres are whole pixels, so the screen's is (639, 511); a 387 x 528 window then starts at 639 -
// 386/2 = 446 and 511 - 527/2 = 248. In the second row x would be 1006, but 1280 - 387 = 893 is
// the last that fits.
TEST(CentredOn, TheMiddleOfTheOwnerKeptOnTheScreen) {
  const QRect screen(0, 0, 1280, 1024);
  struct Row {
    const char* name;
    QRect owner;
    QSize size;
    QRect available;
    QPoint expected;
  } rows[] = {
      {"the maximised main window", screen, {387, 528}, screen, {446, 248}},
      {"an owner off to the right", {1000, 100, 400, 300}, {387, 528}, screen, {893, 0}},
      {"an owner above the top", {100, -200, 400, 300}, {200, 100}, screen, {200, 0}},
      {"larger than the screen", screen, {1400, 1100}, screen, {0, 0}},
      {"no screen known", {0, 0, 100, 100}, {200, 200}, QRect(), {-50, -50}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(CentredOn(r.owner, r.size, r.available), r.expected);
  }
}

}  // namespace
}  // namespace platform
