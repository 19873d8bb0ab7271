// SPDX-License-Identifier: GPL-3.0-or-later
// The branch of a route.dat tree from node 1 to one target: the lines that lead there, from node 1
// outward, exactly as the file holds them.
#pragma once

#include <string_view>
#include <vector>

#include "solvers/route_file.h"

namespace kestrane::solver {

enum class BranchOutcome { Found, NotReached, RunsRoundCycle };

struct Branch {
  BranchOutcome outcome = BranchOutcome::NotReached;
  std::vector<std::string_view> lines;  // from node 1 outward, line ends included
};

// One line followed: the line (an index into route.lines) from `from` to its next hop `to`.
struct BranchStep {
  int from = 0;
  int to = 0;
  std::size_t line = 0;
};

// Follows the lines backwards from the target (the line whose next hop it is, then that line's
// node, ...) until node 1; the first line for a next hop counts. Target 1 has an empty branch.
// `walk`, when given, gets every line followed, in the order followed, the branch's or not.
Branch findBranch(const RouteFile& route, int target, std::vector<BranchStep>* walk = nullptr);

}  // namespace kestrane::solver
