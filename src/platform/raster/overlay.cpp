// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/raster/overlay.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>

namespace platform {

// Keeps named groups of shapes and a notice, and draws them with a painter that the caller has set
// up. Set replaces a known group in its place and appends a new one, so the vector's order is also
// the painting order; a group removed and set again goes to the top. Paint draws the shapes under
// the painter's transform, while PaintNotice lays out its text box from the window's width.
void Overlay::Set(const QString& group, std::vector<OverlayShape> shapes) {
  for (auto& [name, list] : groups_)
    if (name == group) {
      list = std::move(shapes);
      return;
    }
  groups_.emplace_back(group, std::move(shapes));
}

void Overlay::Remove(const QString& group) {
  std::erase_if(groups_, [&](const auto& g) { return g.first == group; });
}

bool Overlay::Has(const QString& group) const {
  return std::any_of(groups_.begin(), groups_.end(),
                     [&](const auto& g) { return g.first == group; });
}

const std::vector<OverlayShape>* Overlay::Shapes(const QString& group) const {
  for (const auto& [name, list] : groups_)
    if (name == group) return &list;
  return nullptr;
}

void Overlay::Paint(QPainter& painter) const {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(Qt::NoBrush);
  for (const auto& group : groups_)
    for (const OverlayShape& shape : group.second) {
      QPen pen(shape.colour, shape.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
      // A cosmetic pen keeps its width in window pixels when the painter is scaled.
      pen.setCosmetic(true);
      painter.setPen(pen);
      // A single point with text writes the text alone, and the radius just moves it aside: radius
      // 4 starts it 7 to the right and 5 up. A shape with no points matches no branch and draws
      // nothing.
      if (shape.points.size() == 1 && !shape.text.isEmpty()) {
        const QPointF at = shape.points.front() + QPointF(shape.radius + 3, -shape.radius - 1);
        painter.drawText(at, shape.text);
      } else if (shape.points.size() == 1) {
        painter.setBrush(shape.filled ? QBrush(shape.colour) : QBrush(Qt::NoBrush));
        painter.drawEllipse(shape.points.front(), shape.radius, shape.radius);
        painter.setBrush(Qt::NoBrush);
      } else if (shape.points.size() > 1)
        painter.drawPolyline(QPolygonF(QList<QPointF>(shape.points.begin(), shape.points.end())));
    }
  painter.restore();
}

void Overlay::PaintNotice(QPainter& painter, int width) const {
  if (notice_.isEmpty()) return;
  constexpr int kMargin = 6;
  constexpr int kPadding = 5;
  painter.save();
  const QFontMetrics metrics(painter.font());
  // The text wraps at the width less four margins, at least 1 in a very narrow window. For 200
  // that is 176, so with padding the box ends at 6 + 186 = 192 at most, unless a single word is
  // wider.
  const QRect text = metrics.boundingRect(QRect(0, 0, std::max(1, width - 4 * kMargin), 1000),
                                          Qt::TextWordWrap, notice_);
  const QRect box(kMargin, kMargin, text.width() + 2 * kPadding, text.height() + 2 * kPadding);
  painter.setPen(QColor(160, 110, 0));
  painter.setBrush(QColor(255, 244, 200));
  painter.drawRect(box);
  painter.setPen(Qt::black);
  // Taking the padding off again gives the measured size, so with the same font and flag the text
  // should wrap as it was measured.
  painter.drawText(box.adjusted(kPadding, kPadding, -kPadding, -kPadding), Qt::TextWordWrap,
                   notice_);
  painter.restore();
}

}  // namespace platform
