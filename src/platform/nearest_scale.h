// The surface drawn through a viewport, pixel by pixel: each window pixel shows the surface
// pixel under its centre, so every surface pixel stays a sharp square at every zoom. Rows that
// show the same surface row are copied, which keeps a zoomed frame as cheap as a plain one.
#pragma once

#include <QImage>
#include <QRect>
#include <vector>

#include "platform/viewport.h"

namespace platform {

// Writes `area` (window pixels) from `surface` (RGB32) seen through `v` into `frame` (RGB32),
// window pixel (x, y) at (x, y) + `at`; window pixels beyond the surface get `beyond`.
void DrawNearest(const QImage& surface, const Viewport& v, QImage& frame, QPoint at,
                 const QRect& area, QRgb beyond);

// The runs of each row of the layer that paint anything, with their pixels side by side: the
// only pixels blended on each frame, read from a few hundred kilobytes rather than from all
// over a picture of the window.
struct LayerRun {
  int left, right;  // right inclusive
  int pixels;       // the index in `pixels` of the run's first
};
struct LayerRuns {
  std::vector<LayerRun> runs;  // row by row
  std::vector<int> rowFirst;   // the first run of each row, and one past the last
  std::vector<QRgb> pixels;    // ARGB32 premultiplied
};
LayerRuns PaintedRuns(const QImage& layer);

// Lays the runs of a layer (window pixels) over `frame` (RGB32) inside `area`, window pixel
// (x, y) at (x, y) + `at`.
void BlendLayer(const LayerRuns& runs, QImage& frame, QPoint at, const QRect& area);

}  // namespace platform
