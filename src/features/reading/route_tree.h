// SPDX-License-Identifier: GPL-3.0-or-later
// The routes the solver left, read to explain the picture: each node's parent on its best path
// from node 1 and the value of that path, from route.dat or, in target mode, path.dat. A route
// line names the next hop (the child) in columns 0-3 and its parent in columns 6-12; the value
// is the child's best value from node 1.
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "data/route_file.h"
#include "view/node_table.h"

// The largest node a route line can name: its next hop has four columns. The tree covers every
// node a route file names, also those beyond the view's tables, so that the routes of a larger
// network are exported whole.
inline constexpr int kLargestRouteNode = 9999;

struct RouteTree {
  std::vector<int> parent;  // by node; 0, or no entry: no line leads to the node
  std::vector<double> value;
  int ParentOf(int node) const {
    return node >= 0 && node < static_cast<int>(parent.size())
               ? parent[static_cast<std::size_t>(node)]
               : 0;
  }
  // The value of node 1's own empty path (the operator's identity), when the problem is known.
  std::optional<double> origin;
};

// Verdict lines and lines beyond kLargestRouteNode read as node 0 and are passed over; the first
// line that leads to a node gives its parent.
RouteTree BuildRouteTree(const std::vector<data::RouteLine>& lines, std::optional<double> origin);

// The value of an empty path under the operator: 0 for ＋ and －, 1 for × and ÷.
std::optional<double> IdentityOf(int operatorCode);

struct NodeRoute {
  int node = 0;
  std::vector<int> path;  // node 1 first, the node last; empty when no route reaches it
  std::optional<double> value;
  bool Reachable() const { return !path.empty(); }
  int Hops() const { return static_cast<int>(path.size()) - 1; }
};

// The path from node 1 along the parents; a walk that does not reach node 1 (no parent, or a
// cycle of the lines) leaves the node unreachable.
NodeRoute RouteTo(const RouteTree& tree, int node);

// Whether a route runs over the link between a and b, either way.
bool RouteUsesLink(const RouteTree& tree, int a, int b);

// A value as the tooltips, the message pane and the exports write it.
QString FormatRouteValue(double value);
// "1 → 3 → 7"
QString FormatPath(const std::vector<int>& path);
