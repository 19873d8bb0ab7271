// SPDX-License-Identifier: GPL-3.0-or-later
// The surface drawn through a viewport, pixel by pixel: each window pixel shows the surface
// pixel under its centre, so every surface pixel stays a sharp square at every zoom. Rows that
// show the same surface row are copied, which keeps a zoomed frame as cheap as a plain one.
#pragma once

#include <QImage>
#include <QRect>
#include <QRegion>
#include <vector>

#include "platform/raster/viewport.h"

namespace platform {

// The surface column under each window column and the surface row under each window row of
// `window` (-1 beyond the surface), for one viewport: worked out once for all the rectangles
// of all the frames drawn through it.
struct NearestMap {
  Viewport viewport;
  QSize surface;
  QRect window;
  std::vector<int> columns, rows;
};
NearestMap MapNearest(const Viewport& v, QSize surface, const QRect& window);

// Writes `area` (window pixels) from `surface` (RGB32) seen through `v` into `frame` (RGB32),
// window pixel (x, y) at (x, y) + `at`; window pixels beyond the surface get `beyond`.
void DrawNearest(const QImage& surface, const Viewport& v, QImage& frame, QPoint at,
                 const QRect& area, QRgb beyond);
// The same through a map made for the surface's size; the part of `area` outside the map's
// window is drawn as above.
void DrawNearest(const QImage& surface, const NearestMap& map, QImage& frame, QPoint at,
                 const QRect& area, QRgb beyond);

// The pixels of the rectangles, which may overlap, as a region: one sweep down their edges
// rather than a union for each, which costs as much as the region has rectangles.
QRegion UnionOf(std::vector<QRect> rects);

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
