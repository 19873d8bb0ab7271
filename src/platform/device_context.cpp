#include "platform/device_context.h"

#include <QPainter>
#include <algorithm>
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

void DC::LineTo(int x, int y) {
  // Bresenham, stopping one pixel short of the end, as window lines do. Pixels are written
  // straight into the image: the raster painter that draws text writes there immediately too.
  QImage& image = surface_->Pixels();
  const int width = image.width(), height = image.height();
  QRgb* const pixels = height > 0 ? reinterpret_cast<QRgb*>(image.bits()) : nullptr;
  const qsizetype stride = image.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
  int x0 = penX_, y0 = penY_;
  const int dx = std::abs(x - x0), dy = -std::abs(y - y0);
  const int sx = x0 < x ? 1 : -1, sy = y0 < y ? 1 : -1;
  int err = dx + dy;
  while (x0 != x || y0 != y) {
    if (x0 >= 0 && y0 >= 0 && x0 < width && y0 < height) pixels[y0 * stride + x0] = 0xFF000000;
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
  // The part of the block that lies inside both pictures, worked out once per call.
  const int colBegin = std::max({0, -x, -sx});
  const int colEnd = std::min({width, dst.width() - x, src->width() - sx});
  const int rowBegin = std::max({0, -y, -sy});
  const int rowEnd = std::min({height, dst.height() - y, src->height() - sy});
  if (colBegin >= colEnd || rowBegin >= rowEnd) return true;
  for (int row = rowBegin; row < rowEnd; ++row) {
    QRgb* d = reinterpret_cast<QRgb*>(dst.scanLine(y + row)) + x + colBegin;
    const QRgb* s = reinterpret_cast<const QRgb*>(src->constScanLine(sy + row)) + sx + colBegin;
    const int n = colEnd - colBegin;
    switch (op) {
      case RasterOp::SrcCopy:
        for (int i = 0; i < n; ++i) d[i] = s[i];
        break;
      case RasterOp::SrcAnd:
        for (int i = 0; i < n; ++i) d[i] = 0xFF000000 | (d[i] & s[i]);
        break;
      case RasterOp::SrcPaint:
        for (int i = 0; i < n; ++i) d[i] = 0xFF000000 | (d[i] | s[i]);
        break;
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
