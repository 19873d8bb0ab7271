// An independent check of a qos answer: route.dat read back against the links and the problem,
// with no use of the solver's search. A tree must reach exactly the nodes that the arcs reach
// from node 1, each along an arc that exists, with every printed value the one recomputed along
// its branch, and no arc that would improve a node's value; "False" with a cycle must list the
// arcs of one cycle, reachable from node 1, that makes paths better each time round. Values are
// compared exactly (sums in thousandths, products as fractions) when the links allow it, and
// otherwise in long double with a relative margin, so rounding is never called a fault.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "graph_file.h"
#include "problem.h"

namespace fuzz {

// The fault found, in words, or nullopt when the answer holds.
std::optional<std::string> CheckRoutes(int nodeCount, const std::vector<kestrane::solver::Link>& links,
                                       const kestrane::solver::Problem& problem, std::string_view routeText);

}  // namespace fuzz
