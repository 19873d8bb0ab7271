// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/reading/route_tree.h"

#include <gtest/gtest.h>

namespace {

data::RouteLine To(int child, int parent, double value) {
  data::RouteLine line;
  line.nextHop = child;
  line.node = parent;
  line.value = value;
  return line;
}

// A route file may lead to a node more than once (a solver that lists a node again, a file
// edited by hand): the first line that leads to it gives its parent and its value, and a line
// that is passed over (to itself, from node 0) does not count as the first.
TEST(BuildRouteTree, TheFirstLineThatLeadsToANodeGivesItsParent) {
  struct Row {
    const char* name;
    std::vector<data::RouteLine> lines;
    int parentOf3;
    double valueOf3;
  } rows[] = {
      {"a later line to the node", {To(2, 1, 1.0), To(3, 2, 2.0), To(3, 1, 9.0)}, 2, 2.0},
      {"a later line from a node read later",
       {To(3, 1, 5.0), To(2, 1, 1.0), To(3, 2, 2.0)},
       1,
       5.0},
      {"a line passed over comes first", {To(3, 3, 7.0), To(3, 0, 8.0), To(3, 2, 2.0)}, 2, 2.0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const RouteTree tree = BuildRouteTree(row.lines, 0.0);
    EXPECT_EQ(tree.parent[3], row.parentOf3);
    EXPECT_EQ(tree.value[3], row.valueOf3);
  }
}

}  // namespace
