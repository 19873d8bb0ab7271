// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/figures/network_scene.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

#include "features/reading/route_tree.h"
#include "platform/raster/surface.h"
#include "view/network_painter.h"
#include "view/trail_dots.h"

namespace figures {

namespace {

// Turns the view's node table into a NetworkScene and measures the space its nodes take.
// BuildScene makes the nodes first, then walks the table again for links and packets, and copies
// the trail dots last. Node and packet positions pass through CellOf, which cuts fractions toward
// zero, so 100.7 becomes 100, while trail dots keep their stored places. SceneBounds and
// FigureBounds then work from the finished scene without the table.
QPointF CellOf(double x, double y) { return {std::trunc(x), std::trunc(y)}; }

// The info lines take in every used slot, even one whose target is not laid out and so gives no
// link. bestValue stays empty without routes or for a node they do not reach.
SceneNode MakeNode(NodeTable table, int n, const SceneInput& input) {
  const NodeRecord& r = table[static_cast<std::size_t>(n)];
  SceneNode node;
  node.number = n;
  node.cell = CellOf(r.x, r.y);
  node.numberText = NodeNumberText(n);
  if (input.showNodeInfo)
    ForEachUsedSlot(r.linkTo, LastSlot(input.linkCount), [&](int s) {
      node.info.push_back({LinkTargetText(r.linkTo[s]), LinkValueText(r.linkValue[s])});
    });
  if (input.routes) {
    const NodeRoute route = RouteTo(*input.routes, n);
    if (route.Reachable()) node.bestValue = route.value;
  }
  return node;
}

}  // namespace

// Relies on BuildScene adding nodes 1 to last in order with no gaps, so node n sits at index n −
// 1. The pointer goes stale if the nodes vector is changed.
const SceneNode* NetworkScene::Node(int number) const {
  if (number < 1 || number > static_cast<int>(nodes.size())) return nullptr;
  return &nodes[static_cast<std::size_t>(number - 1)];
}

NetworkScene BuildScene(NodeTable table, const SceneInput& input) {
  NetworkScene scene;
  scene.font = input.font;
  const int last = LastNode(input.nodeCount);
  const int lastSlot = LastSlot(input.linkCount);
  for (int n = 1; n <= last; ++n) scene.nodes.push_back(MakeNode(table, n, input));
  bool anyValue = false;
  for (int n = 1; n <= last; ++n) {
    const NodeRecord& r = table[static_cast<std::size_t>(n)];
    ForEachUsedSlot(r.linkTo, lastSlot, [&](int s) {
      const int t = r.linkTo[s];
      // Leaves the lambda for this slot alone; a link to a node outside the layout would have no
      // end to draw to.
      if (!IsNodeInTable(t) || t > last) return;
      const double value = r.linkValue[s];
      const bool routed = input.routes && RouteUsesLink(*input.routes, n, t);
      scene.links.push_back({n, t, value, routed});
      // The first value sets both ends. Starting from the default 0 would turn a range of 0.25 to
      // 0.9 into 0 to 0.9.
      scene.minLinkValue = anyValue ? std::min(scene.minLinkValue, value) : value;
      scene.maxLinkValue = anyValue ? std::max(scene.maxLinkValue, value) : value;
      anyValue = true;
    });
    ForEachUsedSlot(r.nextHop, lastSlot,
                    [&](int s) { scene.packets.push_back({CellOf(r.packetX[s], r.packetY[s])}); });
  }
  // The trails may cover fewer nodes than the layout, so both limits are tested.
  if (input.trails)
    for (int n = 1; n <= last && n < input.trails->Nodes(); ++n)
      for (const auto& [x, y] : input.trails->Of(n)) scene.trails.push_back({QPointF(x, y)});
  return scene;
}

// Links need no box of their own: they run between cell centres and stay inside the rectangle
// around the cells.
QRectF SceneBounds(const NetworkScene& scene) {
  QRectF bounds;
  const QFontMetricsF metrics(scene.font);
  const auto unite = [&](const QRectF& r) { bounds = bounds.isNull() ? r : bounds.united(r); };
  for (const SceneNode& node : scene.nodes) {
    unite(QRectF(node.cell, QSizeF(kSpriteSize, kSpriteSize)));
    const QPointF text = node.cell + QPointF(kNodeTextOffset, kNodeTextOffset);
    unite(QRectF(text, QSizeF(metrics.horizontalAdvance(node.numberText), metrics.height())));
    for (std::size_t k = 0; k < node.info.size(); ++k) {
      const double top = node.cell.y() + kNodeInfoTop + kNodeInfoLineStep * static_cast<double>(k);
      unite(QRectF(QPointF(node.cell.x() + kNodeValueOffset, top),
                   QSizeF(metrics.horizontalAdvance(node.info[k].value), metrics.height())));
    }
  }
  return bounds;
}

QRectF FigureBounds(const NetworkScene& scene) {
  const QRectF bounds = SceneBounds(scene);
  // Widening a null rectangle would make a 32 × 32 figure out of an empty scene.
  if (bounds.isNull()) return {};
  return bounds.adjusted(-kFigureMargin, -kFigureMargin, kFigureMargin, kFigureMargin);
}

QString NodeNumber(int node) { return NodeNumberText(node); }

}  // namespace figures
