// SPDX-License-Identifier: GPL-3.0-or-later
// Delta debugging of a failing problem: removes nodes, merges the two ends of links, removes
// links and simplifies values (whole numbers, then one decimal), in runs that halve down to one,
// keeping every change after which the solver still fails in the same way (the same program,
// outcome and first fault). Each try runs the solver again; the search stops when nothing more
// can go or the time budget is spent. The values stay in the class's range as the front end
// derives it, so the result is a problem the front end could pose.
#pragma once

#include <filesystem>

#include "network.h"
#include "verdict.h"

namespace kestrane::judge {

struct ShrinkResult {
  Network network;
  int target = 1;
  Verdict verdict;
  bool complete = false;  // false: the budget ran out first
  int tries = 0;
};

ShrinkResult shrinkFailure(const Network& network, int target, const Verdict& failure,
                           const JudgeSetup& setup, const std::filesystem::path& scratch,
                           double budgetSeconds);

}  // namespace kestrane::judge
