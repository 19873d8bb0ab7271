// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/raster/viewport.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Works out where a surface appears in its window, as functions that take a viewport by reference
// and return a new one. Zooming rejects offsets that overflow, while clamping brings such offsets
// back into range.
double ClampOffset(double offset, double window, double scaled) {
  // A window of 400 gives -400 to 0 for a scaled surface of 800, and 0 to 200 for one of 200.
  const double low = std::min(0.0, window - scaled), high = std::max(0.0, window - scaled);
  // std::clamp would hand a NaN back, as its comparisons with one are false.
  return std::isnan(offset) ? low : std::clamp(offset, low, high);
}

}  // namespace

bool IsFinite(const Viewport& v) {
  return std::isfinite(v.scale) && std::isfinite(v.dx) && std::isfinite(v.dy);
}

namespace {

Viewport Unchecked(const Viewport& v, double scale, QPointF surfacePoint) {
  const double s = std::clamp(scale, kMinZoom, kMaxZoom);
  // The window point is taken under the old scale; the new offset is what is left of it after the
  // new scale.
  const QPointF fixed = v.ToWindow(surfacePoint);
  return {s, fixed.x() - surfacePoint.x() * s, fixed.y() - surfacePoint.y() * s};
}

}  // namespace

bool CanZoomAbout(const Viewport& v, double scale, QPointF surfacePoint) {
  return IsFinite(Unchecked(v, scale, surfacePoint));
}

Viewport ZoomedAbout(const Viewport& v, double scale, QPointF surfacePoint) {
  const Viewport zoomed = Unchecked(v, scale, surfacePoint);
  return IsFinite(zoomed) ? zoomed : v;
}

Viewport Panned(const Viewport& v, double dx, double dy) { return {v.scale, v.dx + dx, v.dy + dy}; }

Viewport Clamped(const Viewport& v, QSize window, QSize surface) {
  return {v.scale, ClampOffset(v.dx, window.width(), surface.width() * v.scale),
          ClampOffset(v.dy, window.height(), surface.height() * v.scale)};
}

QRect WindowRectOf(const QRect& surface, const Viewport& v, const QRect& window) {
  // bottomRight() is the last pixel inside, so one is added to reach the far edge. Rounding goes
  // outwards: 4.2 to 16.7 becomes pixels 4 to 16.
  return QRectF(v.ToWindow(surface.topLeft()), v.ToWindow(surface.bottomRight() + QPoint(1, 1)))
             .toAlignedRect() &
         window;
}

QRegion WindowRegionOf(const QRegion& surface, const Viewport& v, const QRect& window) {
  QRegion shown;
  for (const QRect& r : surface) shown += WindowRectOf(r, v, window);
  return shown;
}

Viewport Fitted(const QRectF& content, QSize window) {
  // An empty content would make the divisions below divide by zero.
  if (content.isEmpty() || window.isEmpty()) return {};
  const double s =
      std::clamp(std::min(window.width() / content.width(), window.height() / content.height()),
                 kMinZoom, kMaxZoom);
  const QPointF centre = content.center();
  return {s, window.width() / 2.0 - centre.x() * s, window.height() / 2.0 - centre.y() * s};
}

}  // namespace platform
