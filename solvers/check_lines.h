// SPDX-License-Identifier: GPL-3.0-or-later
// The lines of route.dat as the route checker reads them (see route_check.h), the arcs they name,
// and the tree that they claim.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "solvers/check_network.h"

namespace kestrane::solver::check {

struct LineIn {
  int to = 0;    // columns 0-3: the node the line is for (the next hop)
  int from = 0;  // columns 6-12: its predecessor
  int line = 0;  // 1-based, the verdict line counted
  std::string_view value;
  std::int32_t link = -1;  // the link of the arc from -> to, once found
};

struct RouteIn {
  std::string_view verdict;
  std::vector<LineIn> lines;
};

RouteIn readRoute(std::string_view text);

// Lines whose node numbers are outside 1 .. N are faults; the others get the link of their arc,
// when there is one, found in one pass over the links (each line is looked up by its node).
// usable[k] says whether line k names two nodes of the network.
void findArcs(const Network& net, std::vector<LineIn>& lines, std::vector<std::uint8_t>& usable,
              FaultList& faults, CancelPoint& cancel);

// Lines after "False" claim a cycle when every predecessor is entered by some line too.
bool claimsCycle(const std::vector<LineIn>& lines, const std::vector<std::uint8_t>& usable,
                 int nodeCount);

// A claimed tree: predecessors, depths and branches
struct Tree {
  std::vector<std::int32_t> pred, predLink, depth, lineIndex;
  std::vector<std::uint8_t> leadsToRoot;  // the branch from node 1 is whole: arcs all the way
  std::vector<std::int32_t> order;        // nodes with whole branches, node 1 first, parents first

  // Links of the branch from ancestor `top` down to `v`, in any order.
  void branchLinks(int top, int v, std::vector<std::int32_t>& out) const {
    for (; v != top; v = pred[static_cast<std::size_t>(v)])
      out.push_back(predLink[static_cast<std::size_t>(v)]);
  }
  std::vector<int> branchNodes(int v) const {
    std::vector<int> nodes;
    for (; v != 0; v = pred[static_cast<std::size_t>(v)]) nodes.push_back(v);
    std::reverse(nodes.begin(), nodes.end());
    return nodes;
  }
  int commonAncestor(int u, int v) const {
    while (depth[static_cast<std::size_t>(u)] > depth[static_cast<std::size_t>(v)])
      u = pred[static_cast<std::size_t>(u)];
    while (depth[static_cast<std::size_t>(v)] > depth[static_cast<std::size_t>(u)])
      v = pred[static_cast<std::size_t>(v)];
    while (u != v) {
      u = pred[static_cast<std::size_t>(u)];
      v = pred[static_cast<std::size_t>(v)];
    }
    return u;
  }
};

}  // namespace kestrane::solver::check
