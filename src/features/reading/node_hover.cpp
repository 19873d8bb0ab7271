// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/reading/node_hover.h"

#include <QLineF>
#include <QStringList>
#include <charconv>
#include <cmath>

#include "platform/framework/translation.h"
#include "view/network_painter.h"

namespace {

// Finds the node or link under a point, gathers a node's links and writes the tooltip texts. Icons
// and links are measured from the same truncated positions, so a hit agrees with the centres that
// IconCentre gives to other callers. The functions keep no state: the table, the counts and the
// routes come in with each call.
double DistanceToSegment(QPointF p, QPointF a, QPointF b) {
  const QPointF ab = b - a;
  const double length2 = QPointF::dotProduct(ab, ab);
  // Clamping keeps the nearest point on the segment: from (0, 0) to (10, 0), the point (13, 4)
  // gives 1.3, cut to 1, and a distance of 5. A segment of no length would divide by zero.
  const double t =
      length2 == 0 ? 0 : std::clamp(QPointF::dotProduct(p - a, ab) / length2, 0.0, 1.0);
  return QLineF(p, a + t * ab).length();
}

}  // namespace

QPointF IconCentre(const NodeRecord& r) {
  constexpr double kCentre = kSpriteSize / 2.0;
  return {std::trunc(r.x) + kCentre, std::trunc(r.y) + kCentre};
}

NetworkHit HitTest(NodeTable table, int nodeCount, int linkCount, QPointF point, double tolerance) {
  const int last = LastNode(nodeCount);
  for (int n = last; n >= 1; --n) {
    const double x = std::trunc(table[n].x), y = std::trunc(table[n].y);
    // The far edges are excluded, so icons side by side do not share a pixel.
    if (point.x() >= x && point.x() < x + kSpriteSize && point.y() >= y &&
        point.y() < y + kSpriteSize)
      return {n, 0, -1};
  }
  NetworkHit best;
  double nearest = tolerance;
  for (int n = 1; n <= last; ++n)
    for (int s = 0; s <= LastSlot(linkCount); ++s) {
      const int t = table[n].linkTo[s];
      // Slot value 0 means no link; the second test keeps table[t] within the table.
      if (t == 0 || !IsNodeInTable(t)) continue;
      const double d = DistanceToSegment(point, IconCentre(table[n]), IconCentre(table[t]));
      // A link exactly at the tolerance still counts, and of two equally near the later one wins.
      if (d <= nearest) {
        nearest = d;
        best = {0, n, s};
      }
    }
  return best;
}

std::vector<NodeLink> LinksOf(NodeTable table, int nodeCount, int linkCount, int node,
                              const RouteTree& routes) {
  std::vector<NodeLink> links;
  const int lastSlot = LastSlot(linkCount);
  for (int s = 0; s <= lastSlot; ++s)
    if (const int t = table[node].linkTo[s]; t != 0)
      links.push_back({t, table[node].linkValue[s], RouteUsesLink(routes, node, t)});
  for (int n = 1; n <= LastNode(nodeCount); ++n) {
    // The node's own record was read above; a link to itself would be listed twice.
    if (n == node) continue;
    for (int s = 0; s <= lastSlot; ++s)
      if (table[n].linkTo[s] == node)
        links.push_back({n, table[n].linkValue[s], RouteUsesLink(routes, node, n)});
  }
  return links;
}

QString FormatLinkValue(float value) {
  // The shortest text that reads back as the same float: "0.3", not 0.300000012.
  char text[32];
  // to_chars writes no closing zero, so the length is passed on.
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return QString::fromLatin1(text, end - text);
}

QString NodeTooltip(const NodeRoute& route, const std::vector<NodeLink>& links, bool targetMode,
                    const QString& nodeText) {
  QStringList lines{
      platform::Tr("ノード %1").arg(nodeText.isEmpty() ? QString::number(route.node) : nodeText)};
  // Node 1's route is only itself, so it gets its own line instead of a path.
  if (route.node == 1) {
    lines << platform::Tr("経路の始点です");
  } else if (route.Reachable()) {
    lines << platform::Tr("経路 %1（%2 ホップ）").arg(FormatPath(route.path)).arg(route.Hops());
    if (route.value)
      lines << platform::Tr("ノード 1 からの最良値 %1").arg(FormatRouteValue(*route.value));
  } else {
    // In target mode a missing route means only that the node is off the target path, not that
    // nothing reaches it.
    lines << (targetMode ? platform::Tr("特定経路探索の経路上にありません")
                         : platform::Tr("ノード 1 から到達できません"));
  }
  if (links.empty()) {
    lines << platform::Tr("リンクはありません");
  } else {
    lines << platform::Tr("リンク");
    for (const NodeLink& l : links)
      lines << platform::Tr("  %1 – %2  値 %3%4")
                   .arg(route.node)
                   .arg(l.other)
                   .arg(FormatLinkValue(l.value), l.routed ? platform::Tr("（経路）") : QString());
  }
  return lines.join('\n');
}

QString LinkTooltip(int a, int b, float value, bool routed) {
  return platform::Tr("リンク %1 – %2\n値 %3\n%4")
      .arg(a)
      .arg(b)
      .arg(FormatLinkValue(value),
           routed ? platform::Tr("経路が使っています") : platform::Tr("経路は使っていません"));
}
