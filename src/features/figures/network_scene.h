// SPDX-License-Identifier: GPL-3.0-or-later
// The network as one model of what the view's drawing shows: the nodes where the surface has
// them, their numbers and node-information texts, the links, the trail dots and the packets,
// with the links' values and the nodes' best path values for figures. The vector view, the
// SVG, PNG and PDF figures all draw from it, so they cannot disagree with each other, and
// its places are the surface's pixels.
#pragma once

#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <optional>
#include <vector>

#include "view/node_table.h"

struct RouteTree;
class TrailDots;

namespace figures {

// Sizes of the sprites the surface draws, in surface pixels: a node's ring, a packet's and a
// trail dot's disc, all centred in their 15-pixel cell.
inline constexpr double kCellCentre = 7.5;
inline constexpr double kNodeRadius = 7.5;
inline constexpr double kNodeHole = 4.5;
inline constexpr double kPacketRadius = 5.5;
// What a figure keeps around the network's bounds.
inline constexpr double kFigureMargin = 16.0;

struct SceneNode {
  int number = 0;
  QPointF cell;  // top-left corner of the node's cell
  QPointF Centre() const { return cell + QPointF(kCellCentre, kCellCentre); }
  QString numberText;
  struct InfoLine {
    QString target;  // ">%d:"
    QString value;   // "%lf"
  };
  std::vector<InfoLine> info;       // empty while node information is off
  std::optional<double> bestValue;  // of the path from node 1, when the routes give one
};

struct SceneLink {
  int from = 0, to = 0;  // node numbers, both laid out
  double value = 0;
  bool routed = false;  // the route tree uses it
};

struct SceneDot {
  QPointF cell;  // top-left corner of the dot's cell
};

struct NetworkScene {
  std::vector<SceneNode> nodes;  // node 1 first
  std::vector<SceneLink> links;
  std::vector<SceneDot> trails;
  std::vector<SceneDot> packets;
  QString problem;  // operator, range, objective, nodes and links, in words
  QString operatorText, objectiveText;
  double minLinkValue = 0, maxLinkValue = 0;  // over the links; equal when there is one value
  QFont font;  // the window's text font, which the figure's texts follow

  const SceneNode* Node(int number) const;
};

struct SceneInput {
  int nodeCount = 0;
  int linkCount = 0;
  bool showNodeInfo = false;
  const TrailDots* trails = nullptr;
  const RouteTree* routes = nullptr;  // nullptr: no routes are known
  QFont font{};                       // the window's text font
};

NetworkScene BuildScene(NodeTable table, const SceneInput& input);

// Where the laid-out nodes and their texts are drawn, in surface pixels; empty without nodes.
QRectF SceneBounds(const NetworkScene& scene);
// The bounds with the figure's margin around them.
QRectF FigureBounds(const NetworkScene& scene);

// The texts the surface draws: "%d", "%lf" of the value, ">%d:" (the view's own).
QString NodeNumber(int node);

}  // namespace figures
