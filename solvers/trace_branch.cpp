// SPDX-License-Identifier: GPL-3.0-or-later
#include "solvers/trace_branch.h"

#include "solvers/trace_writer.h"

namespace kestrane::solver {

// Writes a branch walk as a begin event with its target, one step event for each line followed, in
// walk order, and a closing done event that gives the result and the reason.
std::string branchTraceText(const BranchWalk& walk, std::optional<Problem> problem, int nodeCount) {
  TraceWriter out("search", problem, nodeCount);
  out.begin("branch-walk", 0, ",\"target\":" + std::to_string(walk.target));
  for (const BranchStep& s : walk.steps)
    out.event("step", ",\"from\":" + std::to_string(s.from) + ",\"to\":" + std::to_string(s.to) +
                          ",\"index\":" + std::to_string(s.line));
  switch (walk.outcome) {
    // Target 1 is reported as "source", target 5 as "found".
    case BranchOutcome::Found: out.done("path", walk.target == 1 ? "source" : "found"); break;
    case BranchOutcome::NotReached: out.done("False", "not-reached"); break;
    case BranchOutcome::RunsRoundCycle: out.done("False", "runs-round-cycle"); break;
  }
  return std::string(out.text());
}

}  // namespace kestrane::solver
