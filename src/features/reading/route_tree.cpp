// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/reading/route_tree.h"

#include <QStringList>
#include <algorithm>

#include "formats/problem_codes.h"

// Turns route lines into a parent table indexed by node and answers path questions from it.
// RouteTo climbs the table to node 1 and reverses the walk, and RouteUsesLink compares a link's
// ends with it. Parent 0 stands for no route throughout.
RouteTree BuildRouteTree(const std::vector<data::RouteLine>& lines, std::optional<double> origin) {
  RouteTree tree;
  tree.origin = origin;
  const auto covered = [](int node) { return node > 0 && node <= kLargestRouteNode; };
  for (const data::RouteLine& line : lines) {
    const int child = line.nextHop, parent = line.node;
    if (!covered(child) || !covered(parent) || child == parent || tree.ParentOf(child) != 0)
      continue;
    const auto size = static_cast<std::size_t>(std::max(child, parent)) + 1;
    if (tree.parent.size() < size) tree.parent.resize(size), tree.value.resize(size);
    tree.parent[static_cast<std::size_t>(child)] = parent;
    tree.value[static_cast<std::size_t>(child)] = line.value;
  }
  return tree;
}

std::optional<double> IdentityOf(int operatorCode) {
  const std::optional<formats::Operator> op = formats::OperatorOf(operatorCode);
  if (!op) return std::nullopt;
  return formats::IsAdditive(*op) ? 0.0 : 1.0;
}

NodeRoute RouteTo(const RouteTree& tree, int node) {
  NodeRoute route;
  route.node = node;
  if (node < 1 || node > kLargestRouteNode) return route;
  std::vector<int> back{node};
  // With parents 7 to 3 and 3 to 1, back becomes 7, 3, 1 and the path 1, 3, 7. Node 1 skips the
  // loop and gets the path of itself alone.
  for (int at = node; at != 1;) {
    at = tree.ParentOf(at);
    // A walk longer than the tree has gone round a cycle.
    if (at == 0 || back.size() > tree.parent.size()) return route;
    back.push_back(at);
  }
  route.path.assign(back.rbegin(), back.rend());
  // The index is in range: any other node got here through a nonzero parent, so the table has an
  // entry for it.
  route.value =
      node == 1 ? tree.origin : std::optional<double>(tree.value[static_cast<std::size_t>(node)]);
  return route;
}

bool RouteUsesLink(const RouteTree& tree, int a, int b) {
  // ParentOf gives 0 for a node without a route, which would otherwise match an end numbered 0.
  if (a <= 0 || b <= 0) return false;
  return tree.ParentOf(a) == b || tree.ParentOf(b) == a;
}

QString FormatRouteValue(double value) { return QString::number(value, 'g', 12); }

QString FormatPath(const std::vector<int>& path) {
  QStringList parts;
  for (int n : path) parts << QString::number(n);
  return parts.join(" → ");
}
