// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/raster/device_context.h"

#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <algorithm>
#include <cstdlib>

#include "platform/raster/surface.h"
#include "platform/raster/text_cells.h"
#include "res/resource_files.h"

namespace platform {

// The old picture is replaced only once the new one has loaded, so a failed load leaves the bitmap
// as it was.
bool Bitmap::LoadBitmap(int id) {
  QImage image(QString(res::kBitmapFile).arg(id));
  if (image.isNull()) return false;
  image_ = std::move(image);
  return true;
}

bool MemoryDC::CreateCompatibleDC(DC*) {
  created_ = true;
  return true;
}

// Drawing reads the converted picture kept here; the bitmap's pointer serves only to be handed
// back at the next selection. A bitmap changed afterwards has to be selected again to show.
const Bitmap* MemoryDC::SelectObject(const Bitmap* bitmap) {
  const Bitmap* previous = selected_;
  selected_ = bitmap;
  picture_ = bitmap && bitmap->IsLoaded() ? bitmap->Image().convertToFormat(QImage::Format_RGB32)
                                          : QImage();
  // Taken after `picture_` is set, because `bits` points into it. The stride is counted in pixels:
  // a line of 60 bytes gives 15.
  pixels_ = picture_.isNull()
                ? Pixels{}
                : Pixels{reinterpret_cast<const QRgb*>(picture_.constBits()),
                         picture_.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb)),
                         picture_.width(), picture_.height(), picture_.cacheKey()};
  // The kept answers were worked out from the old picture's pixels.
  blends_.clear();
  return previous;
}

// The block has to lie inside the picture, since the lines are read without a bounds check; BitBlt
// clips before it asks.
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
        // The unused top byte is masked off. Under AND, black always gives black and white changes
        // nothing, but red 0xFF0000 keeps the destination's red and clears the rest, so the result
        // depends on what was there.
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

constexpr QRgb kPenColour = 0xFF000000;
// BitBlt passes the operation to the surface by a plain cast, so the two sets of numbers have to
// agree; changing one alone stops the build.
static_assert(static_cast<int>(RasterOp::SrcCopy) == WindowSurface::kCopy &&
              static_cast<int>(RasterOp::SrcAnd) == WindowSurface::kAnd &&
              static_cast<int>(RasterOp::SrcPaint) == WindowSurface::kOr);

}  // namespace

// `image_` is declared first and so is set first; the others read from it. constBits does not
// detach the picture, so the pointer stays that of the shared pixels.
KeptCell::KeptCell(QImage image)
    : image_(std::move(image)),
      bits_(reinterpret_cast<const QRgb*>(image_.constBits())),
      stride_(image_.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb))),
      width_(image_.width()),
      height_(image_.height()),
      key_(image_.cacheKey()) {}

void DC::TextOut(int x, int y, const QString& text) {
  DrawTextCell(x, y, surface_->Texts().Cell(text));
}

TextCells& DC::Texts() { return surface_->Texts(); }

void DC::DrawTextCell(int x, int y, const QImage& cell) { DrawTextCell(x, y, KeptCell(cell)); }

void DC::DrawTextCell(int x, int y, const KeptCell& cell) {
  // The text is clipped to its cell, so copying the cell gives what drawing it would.
  const int colBegin = std::max(0, -x), colEnd = std::min(cell.width_, surface_->Width() - x);
  // Rows are cut like columns: a cell 16 high at y = 24 on a surface 30 high keeps rows 0 to 5,
  // and at y = -5 it starts with row 5.
  const int rowBegin = std::max(0, -y), rowEnd = std::min(cell.height_, surface_->Height() - y);
  // A null cell or one wholly off the surface leaves an empty range, and nothing is recorded.
  if (colBegin >= colEnd || rowBegin >= rowEnd) return;
  surface_->Draw({WindowSurface::DrawOp::Cell, false, 0, x + colBegin, y + rowBegin,
                  colEnd - colBegin, rowEnd - rowBegin, cell.key_, colBegin, rowBegin},
                 {&cell.image_, cell.bits_, cell.stride_});
}

void DC::MoveTo(int x, int y) {
  penX_ = x;
  penY_ = y;
}

void DC::LineTo(int x, int y) {
  // Stopping one pixel short of the end, as window lines do.
  if (surface_->Height() > 0)
    surface_->Draw({WindowSurface::DrawOp::Line, false, 0, penX_, penY_, x, y, kPenColour, 0, 0},
                   {});
  // The pen moves even when nothing was drawn. The end pixel left out here is the start pixel of a
  // line that goes on from it.
  MoveTo(x, y);
}

bool DC::BitBlt(int x, int y, int width, int height, const MemoryDC* source, int sx, int sy,
                RasterOp op) {
  // A missing source is a failure, whereas a block clipped away entirely, further down, counts as
  // success.
  if (!source || !source->IsCreated() || !source->Source().bits) return false;
  const MemoryDC::Pixels& src = source->Source();
  // The part of the block that lies inside both pictures, worked out once per call.
  const int colBegin = std::max({0, -x, -sx});
  // Offsets count from the block's own left edge, so one range fits both pictures: at x = 33 with
  // width 15 on a surface 40 wide, at most columns 0 to 6 remain.
  const int colEnd = std::min({width, surface_->Width() - x, src.width - sx});
  const int rowBegin = std::max({0, -y, -sy});
  const int rowEnd = std::min({height, surface_->Height() - y, src.height - sy});
  if (colBegin >= colEnd || rowBegin >= rowEnd) return true;
  const int n = colEnd - colBegin;
  // The clipped block in the source's coordinates, used both for the blending test and as the
  // source position.
  const QRect block(sx + colBegin, sy + rowBegin, n, rowEnd - rowBegin);
  surface_->Draw(
      {WindowSurface::DrawOp::Blit, source->Blends(block, op), static_cast<std::uint8_t>(op),
       x + colBegin, y + rowBegin, n, rowEnd - rowBegin, src.key, block.x(), block.y()},
      {source->Picture(), src.bits, src.stride});
  return true;
}

void DC::FillSolidRect(const Rect& rect, QRgb colour) {
  // Right and bottom are exclusive. A rectangle that is empty, reversed or outside fails the test
  // below and draws nothing.
  const int left = std::max(rect.left, 0), right = std::min(rect.right, surface_->Width());
  const int top = std::max(rect.top, 0), bottom = std::min(rect.bottom, surface_->Height());
  if (left < right && top < bottom)
    surface_->Draw({WindowSurface::DrawOp::Fill, false, 0, left, top, right - left, bottom - top,
                    static_cast<qint64>(colour), 0, 0},
                   {});
}

}  // namespace platform
