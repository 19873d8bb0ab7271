// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing the network scene as vectors, in surface coordinates, in the view's order: links,
// trail dots, nodes, packets, then the numbers and node-information texts above them (each
// with a thin white halo, so a link crossing it never hides it), then the links' values when
// asked for. The legend of a figure coloured by value is drawn apart, where the caller puts it.
#pragma once

#include <QRectF>

#include "features/figures/network_scene.h"

class QPainter;

namespace figures {

struct SceneStyle {
  bool colourByValue = false;  // links and nodes coloured by value, the route tree solid
  bool linkValues = false;     // each link's value at its middle
  friend bool operator==(const SceneStyle&, const SceneStyle&) = default;
};

// Draws what intersects the painter's clip (everything when it does not clip).
void PaintScene(QPainter& painter, const NetworkScene& scene, const SceneStyle& style);

// The legend's size, and the legend drawn with its top-left corner at `at`: a colour bar from
// the smallest to the largest link value with both written at its ends, the operator and the
// objective, and the range of the nodes' path values.
QSizeF LegendSize(const NetworkScene& scene);
void PaintLegend(QPainter& painter, const NetworkScene& scene, QPointF at);

// The texts at the legend's ends, as it writes them.
QString LegendLow(const NetworkScene& scene);
QString LegendHigh(const NetworkScene& scene);

}  // namespace figures
