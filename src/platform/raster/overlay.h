// SPDX-License-Identifier: GPL-3.0-or-later
// The layer drawn above the view's surface, in surface coordinates: named groups of strokes
// and rings (the selected route, a checker's finding), each group replaced or removed whole;
// and a notice, a line of text fixed at the window's top whatever the zoom. It is drawn when
// the surface is presented and never touches the surface's pixels.
#pragma once

#include <QColor>
#include <QPointF>
#include <QString>
#include <utility>
#include <vector>

class QPainter;

namespace platform {

struct OverlayShape {
  std::vector<QPointF> points;  // a polyline; a single point is the centre of a ring
  QColor colour;
  double width = 1.0;   // pen width, in window pixels whatever the zoom
  double radius = 0.0;  // the ring's radius, for a single point
  bool filled = false;  // a single point's ring filled with the colour
  QString text{};       // written beside a single point (right of its ring), in the colour
};

class Overlay {
 public:
  void Set(const QString& group, std::vector<OverlayShape> shapes);
  void Remove(const QString& group);
  bool Has(const QString& group) const;
  // The group's shapes, or nullptr when there is no such group.
  const std::vector<OverlayShape>* Shapes(const QString& group) const;
  // Empty: no notice.
  void SetNotice(const QString& text) { notice_ = text; }
  const QString& Notice() const { return notice_; }
  bool IsEmpty() const { return groups_.empty() && notice_.isEmpty(); }
  // Groups in the order they were first set, later ones on top.
  void Paint(QPainter& painter) const;
  // The notice in a box along the top of a window `width` pixels wide, in window pixels.
  void PaintNotice(QPainter& painter, int width) const;

 private:
  std::vector<std::pair<QString, std::vector<OverlayShape>>> groups_;
  QString notice_;
};

}  // namespace platform
