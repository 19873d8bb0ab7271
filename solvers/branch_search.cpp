// SPDX-License-Identifier: GPL-3.0-or-later
#include "solvers/branch_search.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace kestrane::solver {

// Indexes the lines by next hop in one pass, then climbs from the target, line by line, to node 1
// and reverses what it gathered, so each lookup on the way is a hash probe and not a search of the
// file.
Branch findBranch(const RouteFile& route, int target, std::vector<BranchStep>* walk) {
  std::unordered_map<int, std::size_t> lineTo;  // next hop → its first line
  lineTo.reserve(route.lines.size());
  // A line naming node 0 ("none" in every table) is no link of any branch.
  for (std::size_t i = 0; i < route.lines.size(); ++i)
    if (route.lines[i].nextHop >= 1 && route.lines[i].node >= 1)
      lineTo.emplace(route.lines[i].nextHop, i);

  Branch branch;
  std::unordered_set<int> passed;
  for (int node = target; node != 1;) {
    const auto found = lineTo.find(node);
    if (found == lineTo.end()) {
      branch.lines.clear();
      return branch;
    }
    if (!passed.insert(node).second) {
      branch.lines.clear();
      branch.outcome = BranchOutcome::RunsRoundCycle;
      return branch;
    }
    const RouteFileLine& line = route.lines[found->second];
    if (walk) walk->push_back({line.node, line.nextHop, found->second});
    branch.lines.push_back(line.bytes);
    node = line.node;
  }
  std::reverse(branch.lines.begin(), branch.lines.end());
  branch.outcome = BranchOutcome::Found;
  return branch;
}

}  // namespace kestrane::solver
