#include "platform/device_context.h"

#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <algorithm>
#include <cstdlib>

#include "platform/line_walk.h"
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
  pixels_ = picture_.isNull()
                ? Pixels{}
                : Pixels{reinterpret_cast<const QRgb*>(picture_.constBits()),
                         picture_.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb)),
                         picture_.width(), picture_.height(), picture_.cacheKey()};
  blends_.clear();
  return previous;
}

bool MemoryDC::Blends(const QRect& block, RasterOp op) const {
  for (const BlockKind& k : blends_)
    if (k.block == block && k.op == op) return k.blends;
  // A pixel that leaves the destination as it was, or sets it to the same value whatever it
  // was, does not blend: copies always; AND with all bits or none of a colour; OR likewise.
  bool blends = false;
  if (op != RasterOp::SrcCopy) {
    for (int y = block.top(); y <= block.bottom() && !blends; ++y) {
      const QRgb* s = reinterpret_cast<const QRgb*>(picture_.constScanLine(y));
      for (int x = block.left(); x <= block.right(); ++x) {
        const QRgb colour = s[x] & 0x00FFFFFF;
        if (colour != 0 && colour != 0x00FFFFFF) {
          blends = true;
          break;
        }
      }
    }
  }
  blends_.push_back({block, op, blends});
  return blends;
}

namespace {

constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
constexpr qsizetype kMaxTextCells = 1024;
constexpr QRgb kPenColour = 0xFF000000;

QImage RenderTextCell(const QString& text) {
  const QFont font = DefaultWindowFont();
  const QImage probe(1, 1, QImage::Format_RGB32);  // metrics as on the window's surface
  const QFontMetrics metrics(font, &probe);
  QImage cell(std::max(metrics.horizontalAdvance(text), 0), metrics.height(), QImage::Format_RGB32);
  cell.fill(Qt::white);
  if (!cell.isNull()) {
    QPainter p(&cell);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(cell.rect(), kTextFlags, text);
  }
  return cell;
}

}  // namespace

// The window font never changes, so a text always gives the same pixels and drawing it again
// is a copy. Paints draw the same few hundred texts on every tick. Bounded, so arbitrary texts
// cannot make it grow without end.
QImage TextCell(const QString& text) {
  static QHash<QString, QImage> cells;
  if (auto it = cells.constFind(text); it != cells.constEnd()) return *it;
  if (cells.size() >= kMaxTextCells) cells.clear();
  return *cells.insert(text, RenderTextCell(text));
}

void DC::TextOut(int x, int y, const QString& text) { DrawTextCell(x, y, TextCell(text)); }

void DC::DrawTextCell(int x, int y, const QImage& cell) {
  // The text is clipped to its cell, so copying the cell gives what drawing it would.
  QImage& image = surface_->Pixels();
  const int colBegin = std::max(0, -x), colEnd = std::min(cell.width(), surface_->Width() - x);
  const int rowBegin = std::max(0, -y), rowEnd = std::min(cell.height(), surface_->Height() - y);
  if (colBegin >= colEnd || rowBegin >= rowEnd) return;
  const int n = colEnd - colBegin;
  QRgb* const pixels = reinterpret_cast<QRgb*>(image.bits());
  const qsizetype stride = image.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
  const QRgb* const cellPixels = reinterpret_cast<const QRgb*>(cell.constBits());
  const qsizetype cellStride = cell.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
  for (int row = rowBegin; row < rowEnd; ++row) {
    const QRgb* s = cellPixels + row * cellStride + colBegin;
    std::copy(s, s + n, pixels + (y + row) * stride + x + colBegin);
  }
  surface_->Record({WindowSurface::DrawOp::Cell, false, 0, x + colBegin, y + rowBegin, n,
                    rowEnd - rowBegin, cell.cacheKey(), colBegin, rowBegin});
}

void DC::MoveTo(int x, int y) {
  penX_ = x;
  penY_ = y;
}

void DC::LineTo(int x, int y) {
  // Stopping one pixel short of the end, as window lines do. Pixels are written straight into
  // the image.
  QImage& image = surface_->Pixels();
  const int width = surface_->Width(), height = surface_->Height();
  if (height > 0) {
    QRgb* const pixels = reinterpret_cast<QRgb*>(image.bits());
    const qsizetype stride = image.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
    // Both ends inside: no pixel of the line needs the clip test.
    const bool inside = penX_ >= 0 && penY_ >= 0 && penX_ < width && penY_ < height && x >= 0 &&
                        y >= 0 && x < width && y < height;
    if (inside) {
      WalkLine(penX_, penY_, x, y, [&](int px, int py) { pixels[py * stride + px] = kPenColour; });
    } else {
      WalkLine(penX_, penY_, x, y, [&](int px, int py) {
        if (px >= 0 && py >= 0 && px < width && py < height) pixels[py * stride + px] = kPenColour;
      });
    }
    surface_->Record({WindowSurface::DrawOp::Line, false, 0, penX_, penY_, x, y, kPenColour, 0, 0});
  }
  MoveTo(x, y);
}

bool DC::BitBlt(int x, int y, int width, int height, const MemoryDC* source, int sx, int sy,
                RasterOp op) {
  if (!source || !source->IsCreated() || !source->Source().bits) return false;
  const MemoryDC::Pixels& src = source->Source();
  // The part of the block that lies inside both pictures, worked out once per call.
  const int colBegin = std::max({0, -x, -sx});
  const int colEnd = std::min({width, surface_->Width() - x, src.width - sx});
  const int rowBegin = std::max({0, -y, -sy});
  const int rowEnd = std::min({height, surface_->Height() - y, src.height - sy});
  if (colBegin >= colEnd || rowBegin >= rowEnd) return true;
  const int n = colEnd - colBegin;
  QImage& dst = surface_->Pixels();
  QRgb* const dstPixels = reinterpret_cast<QRgb*>(dst.bits());
  const qsizetype dstStride = dst.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
  const QRgb* const srcPixels = src.bits;
  const qsizetype srcStride = src.stride;
  for (int row = rowBegin; row < rowEnd; ++row) {
    QRgb* d = dstPixels + (y + row) * dstStride + x + colBegin;
    const QRgb* s = srcPixels + (sy + row) * srcStride + sx + colBegin;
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
  const QRect block(sx + colBegin, sy + rowBegin, n, rowEnd - rowBegin);
  surface_->Record({WindowSurface::DrawOp::Blit, source->Blends(block, op),
                    static_cast<std::uint8_t>(op), x + colBegin, y + rowBegin, n, rowEnd - rowBegin,
                    src.key, block.x(), block.y()});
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
  if (left < right && top < bottom)
    surface_->Record({WindowSurface::DrawOp::Fill, false, 0, left, top, right - left, bottom - top,
                      static_cast<qint64>(colour), 0, 0});
}

}  // namespace platform
