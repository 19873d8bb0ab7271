// SPDX-License-Identifier: GPL-3.0-or-later
// How the view's surface is shown in its window: a scale and an offset, window point =
// surface point × scale + offset. Zoom and pan move only the picture; the surface's pixels
// stay as they were drawn.
#pragma once

#include <QPointF>
#include <QRectF>
#include <QRegion>
#include <QSize>

namespace platform {

inline constexpr double kMinZoom = 0.25;
inline constexpr double kMaxZoom = 8.0;

struct Viewport {
  double scale = 1.0;
  double dx = 0.0;
  double dy = 0.0;
  friend bool operator==(const Viewport&, const Viewport&) = default;

  QPointF ToWindow(QPointF surface) const { return surface * scale + QPointF(dx, dy); }
  QPointF ToSurface(QPointF window) const { return (window - QPointF(dx, dy)) / scale; }
};

bool IsFinite(const Viewport& v);
// The scale, clamped to the zoom range, with the surface point keeping its place in the window;
// `v` itself when that would leave the offsets beyond what a double holds (a point far out).
Viewport ZoomedAbout(const Viewport& v, double scale, QPointF surfacePoint);
// Whether zooming about the point keeps the offsets finite.
bool CanZoomAbout(const Viewport& v, double scale, QPointF surfacePoint);
Viewport Panned(const Viewport& v, double dx, double dy);
// Every part of the surface stays reachable: a surface larger than the window pans exactly
// across it, a smaller one stays inside the window. The offsets come out finite whatever goes
// in.
Viewport Clamped(const Viewport& v, QSize window, QSize surface);
// The window pixels that show any part of a surface rectangle or region, inside the window:
// each shows the surface pixel under its centre.
QRect WindowRectOf(const QRect& surface, const Viewport& v, const QRect& window);
QRegion WindowRegionOf(const QRegion& surface, const Viewport& v, const QRect& window);

// The scale and offset that show `content` (surface pixels) whole and centred in the window.
Viewport Fitted(const QRectF& content, QSize window);

}  // namespace platform
