// SPDX-License-Identifier: GPL-3.0-or-later
// What the pointer is over in the laid-out network, and what the tooltip says about it: a
// node's route from node 1 and its links, or a link's ends, value and whether a route uses it.
#pragma once

#include <QPointF>
#include <QString>
#include <vector>

#include "features/reading/route_tree.h"
#include "view/node_table.h"

// The centre of the node's icon, in surface coordinates.
QPointF IconCentre(const NodeRecord& r);

struct NetworkHit {
  int node = 0;       // the node whose icon is under the point, the topmost one
  int linkFrom = 0;   // else the record that holds the link under the point
  int linkSlot = -1;  // and its slot
};

// Icons first (the higher number is drawn on top), then the nearest link within `tolerance`
// surface pixels of the point.
NetworkHit HitTest(NodeTable table, int nodeCount, int linkCount, QPointF point, double tolerance);

struct NodeLink {
  int other = 0;
  float value = 0;
  bool routed = false;
};

// The links of the graph file at a node: those in its own record, then those that other
// records hold towards it.
std::vector<NodeLink> LinksOf(NodeTable table, int nodeCount, int linkCount, int node,
                              const RouteTree& routes);

// `nodeText` names the node in the first line ("5（Amsterdam）"); empty: its number.
QString NodeTooltip(const NodeRoute& route, const std::vector<NodeLink>& links, bool targetMode,
                    const QString& nodeText = {});
QString LinkTooltip(int a, int b, float value, bool routed);
// A graph value as the tooltips write it.
QString FormatLinkValue(float value);
