#include "platform/device_context.h"

#include <QPainter>
#include <cstdlib>

#include "platform/surface.h"

namespace platform {

bool Bitmap::LoadBitmap(int id) {
  QImage image(QString(":/res/bitmap%1.bmp").arg(id));
  if (image.isNull()) return false;
  image_ = std::move(image);
  return true;
}

bool MemoryDC::CreateCompatibleDC(DC*) {
  created_ = true;
  return true;
}

const Bitmap* MemoryDC::SelectObject(const Bitmap* bitmap) {
  const Bitmap* previous = selected_;
  selected_ = bitmap;
  picture_ = bitmap && bitmap->IsLoaded() ? bitmap->Image().convertToFormat(QImage::Format_RGB32)
                                          : QImage();
  return previous;
}

void DC::TextOut(int x, int y, const QString& text) {
  QPainter& p = surface_->TextPainter();
  const QFontMetrics metrics = p.fontMetrics();
  const QRect cell(x, y, metrics.horizontalAdvance(text), metrics.height());
  p.fillRect(cell, Qt::white);
  p.drawText(cell, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
}

void DC::MoveTo(int x, int y) {
  penX_ = x;
  penY_ = y;
}

void DC::Plot(int x, int y) {
  QImage& image = surface_->Pixels();
  if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) return;
  reinterpret_cast<QRgb*>(image.scanLine(y))[x] = 0xFF000000;
}

void DC::LineTo(int x, int y) {
  // Bresenham, stopping one pixel short of the end, as window lines do. Pixels are written
  // straight into the image: the raster painter that draws text writes there immediately too.
  int x0 = penX_, y0 = penY_;
  const int dx = std::abs(x - x0), dy = -std::abs(y - y0);
  const int sx = x0 < x ? 1 : -1, sy = y0 < y ? 1 : -1;
  int err = dx + dy;
  while (x0 != x || y0 != y) {
    Plot(x0, y0);
    const int e2 = 2 * err;
    if (e2 >= dy) { err += dy; x0 += sx; }
    if (e2 <= dx) { err += dx; y0 += sy; }
  }
  MoveTo(x, y);
}

bool DC::BitBlt(int x, int y, int width, int height, const MemoryDC* source, int sx, int sy,
                RasterOp op) {
  const QImage* src = source ? source->Picture() : nullptr;
  if (!src || src->isNull()) return false;
  QImage& dst = surface_->Pixels();
  for (int row = 0; row < height; ++row) {
    const int dy = y + row, syy = sy + row;
    if (dy < 0 || dy >= dst.height() || syy < 0 || syy >= src->height()) continue;
    QRgb* d = reinterpret_cast<QRgb*>(dst.scanLine(dy));
    const QRgb* s = reinterpret_cast<const QRgb*>(src->constScanLine(syy));
    for (int col = 0; col < width; ++col) {
      const int dx = x + col, sxx = sx + col;
      if (dx < 0 || dx >= dst.width() || sxx < 0 || sxx >= src->width()) continue;
      switch (op) {
        case RasterOp::SrcCopy: d[dx] = s[sxx]; break;
        case RasterOp::SrcAnd: d[dx] = 0xFF000000 | (d[dx] & s[sxx]); break;
        case RasterOp::SrcPaint: d[dx] = 0xFF000000 | (d[dx] | s[sxx]); break;
      }
    }
  }
  return true;
}

void DC::FillSolidRect(const Rect& rect, QRgb colour) {
  QImage& image = surface_->Pixels();
  const int left = std::max(rect.left, 0), right = std::min(rect.right, image.width());
  const int top = std::max(rect.top, 0), bottom = std::min(rect.bottom, image.height());
  for (int y = top; y < bottom; ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    std::fill(line + left, line + std::max(left, right), colour);
  }
}

}  // namespace platform
