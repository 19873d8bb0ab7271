// SPDX-License-Identifier: GPL-3.0-or-later
// One problem as the judge hands it to a solver: a class (operator, range, objective) and the
// links of a graph file, with each value kept as the text the file holds, so that what is
// written, shrunk and checked is always the same decimal.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "solvers/problem.h"

namespace kestrane::judge {

using solver::Objective;
using solver::Operator;
using solver::Problem;
using solver::Range;

struct Link {
  int a = 0;
  int b = 0;
  std::string value;
};

struct Network {
  Problem problem;
  int nodeCount = 1;
  std::vector<Link> links;
};

// The class's name in options and reports: "times-max-0-1", "plus-min-0-inf", ...
std::string className(const Problem& problem);
std::optional<Problem> classNamed(std::string_view name);
// The 24 combinations, the 14 the front end runs first.
const std::vector<Problem>& everyClass();

// condition.dat as the front end writes it for a graph file: the counts padded to four digits,
// then the three codes, 15 characters and no line end.
std::string conditionText(const Network& net);
// The graph file, "%4d  %7d  %s\r\n" a link.
std::string graphText(const Network& net);

// The range the front end derives from a file's values: all below 1 gives 0 to 1, none below 1
// gives 1 to infinity, both give 0 to infinity (values read as atof reads them).
Range derivedRange(const std::vector<Link>& links);

// Smaller is simpler: fewer nodes, then fewer links, then shorter values.
struct NetworkSize {
  int nodes = 0;
  std::size_t links = 0;
  std::size_t valueChars = 0;
  auto operator<=>(const NetworkSize&) const = default;
};
NetworkSize sizeOf(const Network& net);

// Drops the nodes that no link names (node 1 stays) and numbers the others 1, 2, ... in their
// order, so that the node count is the largest node number, as the front end counts it.
// Returns each old number's new one (0 for a node dropped).
std::vector<int> renumber(Network& net);

}  // namespace kestrane::judge
