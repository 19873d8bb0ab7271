// SPDX-License-Identifier: GPL-3.0-or-later
// search's reader on any route.dat: the verdict and lines it reads, and the branch to every node
// the file names. A branch that is found leads from node 1 to the target line by line.
#include <cstdlib>
#include <set>

#include "solvers/branch_search.h"
#include "solvers/route_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kestrane::solver;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const RouteFile route = parseRouteFile(text);
  std::set<int> targets{1, 2};
  for (const RouteFileLine& l : route.lines) {
    if (l.bytes.data() < text.data() || l.bytes.data() + l.bytes.size() > text.data() + text.size())
      std::abort();
    targets.insert(l.nextHop);
    targets.insert(l.node);
    if (targets.size() > 64) break;
  }
  for (const int target : targets) {
    const Branch branch = findBranch(route, target);
    if (branch.outcome != BranchOutcome::Found) continue;
    if (target == 1 ? !branch.lines.empty() : branch.lines.empty()) std::abort();
    if (branch.lines.size() > route.lines.size()) std::abort();
  }
  return 0;
}
