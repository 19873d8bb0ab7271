// SPDX-License-Identifier: GPL-3.0-or-later
// Figures of the network for papers and slides, cropped to the laid-out nodes and their texts
// plus a margin, drawn as vectors from the scene: SVG (numbers as text, a title and a
// description naming the problem), PNG at a scale of the surface's pixels, and a one-page
// PDF of the network's size with selectable text. A figure coloured by value carries its legend
// in the lower-right corner.
#pragma once

#include <QByteArray>
#include <QImage>

#include "features/figures/network_scene.h"
#include "features/figures/scene_painter.h"

namespace figures {

QByteArray SceneSvg(const NetworkScene& scene, const SceneStyle& style);
// scale: device pixels per surface pixel (1, 2 or 4 from the menu; any from 0.25 to 8).
QImage ScenePng(const NetworkScene& scene, const SceneStyle& style, double scale);
QByteArray ScenePdf(const NetworkScene& scene, const SceneStyle& style);

// The figure's rectangle in surface pixels: FigureBounds grown to whole pixels.
// With a legend, room for it below the network.
QRectF FigureRect(const NetworkScene& scene, const SceneStyle& style);
// Draws the figure over FigureRect, in surface pixels.
void PaintFigure(QPainter& painter, const NetworkScene& scene, const SceneStyle& style);

}  // namespace figures
