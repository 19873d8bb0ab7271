// The surface drawn through a viewport, pixel by pixel: each window pixel shows the surface
// pixel under its centre, so every surface pixel stays a sharp square at every zoom. Rows that
// show the same surface row are copied, which keeps a zoomed frame as cheap as a plain one.
#pragma once

#include <QImage>
#include <QRect>
#include <vector>

#include "platform/viewport.h"

namespace platform {

// Writes `area` of `frame` (RGB32, window pixels) from `surface` (RGB32) seen through `v`;
// window pixels beyond the surface get `beyond`.
void DrawNearest(const QImage& surface, const Viewport& v, QImage& frame, const QRect& area,
                 QRgb beyond);

// The runs of a row of the layer that paint anything: the only pixels blended on each frame.
struct LayerRun {
  int y, left, right;  // right inclusive
};
std::vector<LayerRun> PaintedRuns(const QImage& layer);

// Lays the runs of `layer` (ARGB32 premultiplied, window pixels) over `frame` (RGB32), inside
// `area`.
void BlendLayer(const QImage& layer, const std::vector<LayerRun>& runs, QImage& frame,
                const QRect& area);

}  // namespace platform
