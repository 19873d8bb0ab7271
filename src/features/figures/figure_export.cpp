// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/figures/figure_export.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <cmath>

namespace figures {

namespace {

// The figure's size in whole surface pixels.
QSize FigureSize(const NetworkScene& scene) {
  const QRectF bounds = FigureBounds(scene);
  return {std::max(1, static_cast<int>(std::ceil(bounds.width()))),
          std::max(1, static_cast<int>(std::ceil(bounds.height())))};
}

}  // namespace

QRectF FigureRect(const NetworkScene& scene) {
  return QRectF(FigureBounds(scene).topLeft(), QSizeF(FigureSize(scene)));
}

void PaintFigure(QPainter& p, const NetworkScene& scene, const SceneStyle& style) {
  const QRectF figure = FigureRect(scene);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.fillRect(figure, Qt::white);
  PaintScene(p, scene, style);
  if (style.colourByValue) {
    const QSizeF legend = LegendSize(scene);
    PaintLegend(p, scene, figure.bottomRight() - QPointF(legend.width() + 4, legend.height() + 4));
  }
}

QByteArray SceneSvg(const NetworkScene& scene, const SceneStyle& style) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  const QSize size = FigureSize(scene);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setSize(size);
  // The view box is in the surface's pixels, so a reader finds each node where the view has it.
  svg.setViewBox(FigureRect(scene));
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
  const QSize size = FigureSize(scene);
  QImage image(QSize(static_cast<int>(std::ceil(size.width() * scale)),
                     static_cast<int>(std::ceil(size.height() * scale))),
               QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.scale(scale, scale);
  p.translate(-FigureRect(scene).topLeft());
  PaintFigure(p, scene, style);
  return image;
}

QByteArray ScenePdf(const NetworkScene& scene, const SceneStyle& style) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  const QSize size = FigureSize(scene);
  QPdfWriter pdf(&buffer);
  pdf.setCreator(QStringLiteral("Kestrane"));
  pdf.setTitle(scene.problem);
  // One surface pixel is one point of the page: a 1024-pixel-wide layout fills a wide page.
  pdf.setResolution(72);
  pdf.setPageLayout(QPageLayout(QPageSize(QSizeF(size), QPageSize::Point), QPageLayout::Portrait,
                                QMarginsF()));
  {
    QPainter p(&pdf);
    // The writer's device pixels at its resolution: one surface pixel a point.
    p.scale(pdf.logicalDpiX() / 72.0, pdf.logicalDpiY() / 72.0);
    p.translate(-FigureRect(scene).topLeft());
    PaintFigure(p, scene, style);
  }
  return buffer.data();
}

}  // namespace figures
