// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/reading/route_tree.h"

#include <QStringList>

#include "formats/problem_codes.h"

RouteTree BuildRouteTree(const std::vector<data::RouteLine>& lines, std::optional<double> origin) {
  RouteTree tree;
  tree.origin = origin;
  for (const data::RouteLine& line : lines) {
    const int child = line.nextHop, parent = line.node;
    if (child <= 0 || parent <= 0 || child == parent) continue;
    if (!IsNodeInTable(child) || !IsNodeInTable(parent) || tree.parent[child] != 0) continue;
    tree.parent[child] = parent;
    tree.value[child] = line.value;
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
  if (node < 1 || !IsNodeInTable(node)) return route;
  std::vector<int> back{node};
  for (int at = node; at != 1;) {
    at = tree.parent[at];
    // A walk longer than the table has gone round a cycle.
    if (at == 0 || back.size() >= kNodeTableSize) return route;
    back.push_back(at);
  }
  route.path.assign(back.rbegin(), back.rend());
  route.value = node == 1 ? tree.origin : std::optional<double>(tree.value[node]);
  return route;
}

bool RouteUsesLink(const RouteTree& tree, int a, int b) {
  if (!IsNodeInTable(a) || !IsNodeInTable(b) || a == 0 || b == 0) return false;
  return tree.parent[a] == b || tree.parent[b] == a;
}

QString FormatRouteValue(double value) { return QString::number(value, 'g', 12); }

QString FormatPath(const std::vector<int>& path) {
  QStringList parts;
  for (int n : path) parts << QString::number(n);
  return parts.join(" → ");
}
