// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/figures/figure_export.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>

namespace figures {

namespace {

constexpr double kLegendGap = 8;

}  // namespace

QRectF FigureRect(const NetworkScene& scene, const SceneStyle& style) {
  QRectF figure = FigureBounds(scene);
  if (figure.isNull()) figure = QRectF(0, 0, 1, 1);
  // The legend goes below the network, never over it.
  if (style.colourByValue) {
    const QSizeF legend = LegendSize(scene);
    figure.setBottom(figure.bottom() + legend.height() + kLegendGap);
    figure.setWidth(std::max(figure.width(), legend.width() + 2 * kLegendGap));
  }
  return QRectF(figure.topLeft(), QSizeF(std::ceil(figure.width()), std::ceil(figure.height())));
}

void PaintFigure(QPainter& p, const NetworkScene& scene, const SceneStyle& style) {
  const QRectF figure = FigureRect(scene, style);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.fillRect(figure, Qt::white);
  PaintScene(p, scene, style);
  if (style.colourByValue) {
    const QSizeF legend = LegendSize(scene);
    PaintLegend(p, scene,
                QPointF(figure.right() - legend.width() - kLegendGap,
                        figure.bottom() - legend.height() - kLegendGap / 2));
  }
}

QByteArray SceneSvg(const NetworkScene& scene, const SceneStyle& style) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  const QRectF figure = FigureRect(scene, style);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setSize(figure.size().toSize());
  // The view box is in the surface's pixels, so a reader finds each node where the view has it.
  svg.setViewBox(figure);
  svg.setResolution(96);
  svg.setTitle(QStringLiteral("Kestrane"));
  svg.setDescription(scene.problem);
  {
    QPainter p(&svg);
    PaintFigure(p, scene, style);
  }
  return buffer.data();
}

QImage ScenePng(const NetworkScene& scene, const SceneStyle& style, double scale) {
  const QRectF figure = FigureRect(scene, style);
  QImage image(QSize(static_cast<int>(std::ceil(figure.width() * scale)),
                     static_cast<int>(std::ceil(figure.height() * scale))),
               QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.scale(scale, scale);
  p.translate(-figure.topLeft());
  PaintFigure(p, scene, style);
  return image;
}

QByteArray ScenePdf(const NetworkScene& scene, const SceneStyle& style) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  const QRectF figure = FigureRect(scene, style);
  QPdfWriter pdf(&buffer);
  pdf.setCreator(QStringLiteral("Kestrane"));
  pdf.setTitle(scene.problem);
  // One surface pixel is one point of the page: a 1024-pixel-wide layout fills a wide page.
  pdf.setResolution(72);
  pdf.setPageLayout(
      QPageLayout(QPageSize(figure.size(), QPageSize::Point), QPageLayout::Portrait, QMarginsF()));
  {
    QPainter p(&pdf);
    // The writer's device pixels at its resolution: one surface pixel a point.
    p.scale(pdf.logicalDpiX() / 72.0, pdf.logicalDpiY() / 72.0);
    p.translate(-figure.topLeft());
    PaintFigure(p, scene, style);
  }
  return buffer.data();
}

}  // namespace figures
