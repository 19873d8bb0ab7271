// SPDX-License-Identifier: GPL-3.0-or-later
// The checks that packet dispatch makes before it loads anything: which notices the user gets,
// in order, and whether dispatch may go on.
#pragma once

#include <vector>

struct Notice {
  const char* text;
  const char* caption;
};

struct DispatchGate {
  std::vector<Notice> notices;
  bool proceed = false;
};

// Flags are 1 when set; only a completed placement (layout state 3, or any state other than
// 0 and 2) lets dispatch go on.
DispatchGate CheckDispatch(int noSolution, int needsPlacement, int layoutState);
