// SPDX-License-Identifier: GPL-3.0-or-later
// What the global-state check must refuse (scanned by tests/layers, never compiled).
#include "platform/framework/env.h"

static int g_runs = 0;

int Count() {
  static std::vector<int> seen;
  static const int kLimit = 3;  // an immutable table: allowed
  seen.push_back(++g_runs);
  return platform::Env::Current().Launches().size() + kLimit;
}
