// SPDX-License-Identifier: GPL-3.0-or-later
// The trace of `search N`: the lines of route.dat it followed back from node N, and where the
// walk ended (the branch found, node N unreached, or a walk round the improving cycle).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "solvers/branch_search.h"
#include "solvers/problem.h"

namespace kestrane::solver {

struct BranchWalk {
  int target = 0;
  std::vector<BranchStep> steps;
  BranchOutcome outcome = BranchOutcome::NotReached;
};

// The problem and node count are condition.dat's, when it could be read.
std::string branchTraceText(const BranchWalk& walk, std::optional<Problem> problem, int nodeCount);

}  // namespace kestrane::solver
