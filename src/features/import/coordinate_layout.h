// SPDX-License-Identifier: GPL-3.0-or-later
// Placing nodes by their coordinates: longitude and latitude projected equirectangularly (the
// longitude scaled by the cosine of the mean latitude, north up) or x and y as they are, fitted
// into the layout area of the resolution, the area the random placement uses. Planar positions
// that all lie in the area already are kept to the pixel (a network this program exported comes
// back where it stood). Nodes closer than the minimum spacing are then moved apart, each pair
// along the axis that needs the smaller move and in the order of their coordinates, so that
// east-west and north-south order stays; nodes without coordinates are placed as the random
// placement places nodes, in the space the others leave.
#pragma once

#include <QPointF>
#include <optional>
#include <span>
#include <vector>

#include "view/node_layout.h"
#include "view/random15.h"

namespace features {

// The positions a node's icon may take, both ends included.
struct LayoutArea {
  int left = 0, top = 0, right = 0, bottom = 0;
};
LayoutArea AreaOf(const LayoutParams& params);

struct CoordinatePoints {
  std::vector<std::optional<QPointF>> points;  // node n is points[n - 1]
  bool geographic = false;                     // x the longitude, y the latitude
};

// The projected points: y grows downwards, as on the screen.
std::vector<std::optional<QPointF>> Project(const CoordinatePoints& points);

// Positions for every node: entry 0 is node 1.
std::vector<NodePosition> PlaceByCoordinates(const CoordinatePoints& points,
                                             const LayoutParams& params, Random15& random);

}  // namespace features
