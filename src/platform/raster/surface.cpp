// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/raster/surface.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <utility>

#include "platform/raster/line_walk.h"

namespace platform {

WindowSurface::WindowSurface() = default;
WindowSurface::~WindowSurface() { FinishText(); }

void WindowSurface::Resize(int width, int height) {
  width = std::max(width, 0), height = std::max(height, 0);
  if (width == width_ && height == height_) return;
  FinishText();
  Settle();
  if (!blank_) {
    QImage next(width, height, kFormat);
    next.fill(kWindowColour);
    if (!image_.isNull() && !next.isNull()) {
      QPainter p(&next);
      p.drawImage(0, 0, image_);
    }
    image_ = std::move(next);
  }
  width_ = width;
  height_ = height;
  tileColumns_ = (width_ + kTile - 1) / kTile;
  tileRows_ = (height_ + kTile - 1) / kTile;
  rows_.assign(static_cast<std::size_t>(tileRows_), 0);
  // 8 bytes past the last tile, so that any tile's next 8 flags can be read at once.
  tiles_.assign(static_cast<std::size_t>(tileColumns_) * static_cast<std::size_t>(tileRows_) + 8,
                0);
  ops_.clear();
  previous_.clear();
  lines_.clear();  // their tiles are those of the old size
  deferring_ = true;
  ForgetExactDamage();
  DamageAll();
}

void WindowSurface::MakeImage() {
  if (!blank_) return;
  image_ = QImage(width_, height_, kFormat);
  image_.fill(kWindowColour);
  blank_ = false;
}

bool WindowSurface::PendingKeepBlank() const {
  return blank_ &&
         std::all_of(ops_.begin(), ops_.begin() + static_cast<std::ptrdiff_t>(pending_.size()),
                     KeepsBlank);
}

WindowSurface::Raster WindowSurface::Target() {
  MakeImage();
  return {reinterpret_cast<QRgb*>(image_.bits()),
          image_.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb))};
}

void WindowSurface::DrawAtOnce(const DrawOp& op, const Source& source) {
  if (blank_ && KeepsBlank(op)) return;
  DrawWhole(Target(), op, source);
}

void WindowSurface::HeldPictures::Hold(qint64 key, const QImage& image) {
  // The calls of a paint read a few pictures, one after another: each is held once a run.
  if (count_ > 0 && pictures_[count_ - 1].key == key) return;
  if (count_ == pictures_.size())
    pictures_.push_back({key, image});
  else if (pictures_[count_].key != key)
    pictures_[count_] = {key, image};
  ++count_;
}

void WindowSurface::HeldPictures::clear() {
  // Those beyond the last list's are let go.
  pictures_.erase(pictures_.begin() + static_cast<std::ptrdiff_t>(count_), pictures_.end());
  count_ = 0;
}

namespace {

// Rows first to last (0 to 7) of a tile, as the bits of its damage.
std::uint8_t RowBits(int first, int last) {
  return static_cast<std::uint8_t>((0xFFu << first) & (0xFFu >> (7 - last)));
}

constexpr std::uint64_t kEachByte = 0x0101010101010101;

// The 8 x 8 bits as a matrix of bytes, transposed: bit j of byte i becomes bit i of byte j.
std::uint64_t Transposed(std::uint64_t x) {
  std::uint64_t t = (x ^ (x >> 7)) & 0x00AA00AA00AA00AA;
  x ^= t ^ (t << 7);
  t = (x ^ (x >> 14)) & 0x0000CCCC0000CCCC;
  x ^= t ^ (t << 14);
  t = (x ^ (x >> 28)) & 0x00000000F0F0F0F0;
  return x ^ t ^ (t << 28);
}

// The surface is never the source of a call: its rows and a source's do not overlap.
template <class Pixel>
void DrawRows(QRgb* __restrict d, qsizetype dStride, const QRgb* __restrict s, qsizetype sStride,
              int n, int rows, Pixel pixel) {
  for (int y = 0; y < rows; ++y, d += dStride, s += sStride)
    for (int i = 0; i < n; ++i) d[i] = pixel(d[i], s[i]);
}

// kWidth 0: any width n.
template <int kWidth>
void DrawMaskedRows(QRgb* __restrict d, qsizetype dStride, const QRgb* __restrict m,
                    qsizetype mStride, const QRgb* __restrict s, qsizetype sStride, int n,
                    int rows) {
  if (kWidth > 0) n = kWidth;
  for (int y = 0; y < rows; ++y, d += dStride, m += mStride, s += sStride)
    for (int i = 0; i < n; ++i) d[i] = 0xFF000000 | (d[i] & m[i]) | s[i];
}

// Sprites are small: a row up to 16 wide is drawn by a kernel made for its width, without
// the loop over its pixels.
using MaskedRows = void (*)(QRgb*, qsizetype, const QRgb*, qsizetype, const QRgb*, qsizetype, int,
                            int);
constexpr int kKernelWidths = 16;
template <int... kWidths>
constexpr std::array<MaskedRows, kKernelWidths + 1> MaskedRowKernels(
    std::integer_sequence<int, kWidths...>) {
  return {&DrawMaskedRows<kWidths>...};
}
constexpr auto kMaskedRows = MaskedRowKernels(std::make_integer_sequence<int, kKernelWidths + 1>());

// Bit i set where byte i of x is not zero.
unsigned NonZeroBytes(std::uint64_t x) {
  x |= x >> 4;
  x |= x >> 2;
  x |= x >> 1;
  return static_cast<unsigned>(((x & kEachByte) * 0x0102040810204080) >> 56);
}

}  // namespace

const QRgb* WindowSurface::SourceAt(const DrawOp& op, const Source& source, int x, int y) {
  return source.bits + (op.sy + y - op.y) * source.stride + op.sx + x - op.x;
}

void WindowSurface::DrawBlock(const Raster& to, const Block& block, int left, int top, int right,
                              int bottom) {
  const DrawOp& op = *block.op;
  const int n = right - left, rows = bottom - top;
  QRgb* d = to.bits + top * to.stride + left;
  if (op.kind == DrawOp::Fill) {
    for (int y = 0; y < rows; ++y, d += to.stride)
      std::fill(d, d + n, static_cast<QRgb>(op.source));
    return;
  }
  const QRgb* s = SourceAt(op, *block.source, left, top);
  const qsizetype stride = block.source->stride;
  if (block.over) {
    kMaskedRows[n <= kKernelWidths ? n : 0](d, to.stride, s, stride,
                                            SourceAt(*block.over, *block.overSource, left, top),
                                            block.overSource->stride, n, rows);
  } else if (op.kind == DrawOp::Cell || op.rasterOp == kCopy) {
    for (int y = 0; y < rows; ++y, d += to.stride, s += stride)
      std::memcpy(d, s, static_cast<std::size_t>(n) * sizeof(QRgb));
  } else if (op.rasterOp == kAnd) {
    DrawRows(d, to.stride, s, stride, n, rows, [](QRgb a, QRgb b) { return 0xFF000000 | (a & b); });
  } else {
    DrawRows(d, to.stride, s, stride, n, rows, [](QRgb a, QRgb b) { return 0xFF000000 | a | b; });
  }
}

bool WindowSurface::IsMaskThenImage(const DrawOp& mask, const DrawOp& image) {
  return mask.kind == DrawOp::Blit && image.kind == DrawOp::Blit && mask.rasterOp == kAnd &&
         image.rasterOp == kOr && mask.x == image.x && mask.y == image.y && mask.w == image.w &&
         mask.h == image.h;
}

void WindowSurface::DrawLine(const Raster& to, const DrawOp& op) const {
  const int width = width_, height = height_;
  const QRgb colour = static_cast<QRgb>(op.source);
  QRgb* const pixels = to.bits;
  const qsizetype stride = to.stride;
  // Both ends inside: no pixel of the line needs the clip test.
  const bool inside = op.x >= 0 && op.y >= 0 && op.x < width && op.y < height && op.w >= 0 &&
                      op.h >= 0 && op.w < width && op.h < height;
  if (inside) {
    WalkLine(op.x, op.y, op.w, op.h, [&](int x, int y) { pixels[y * stride + x] = colour; });
  } else {
    WalkLine(op.x, op.y, op.w, op.h, [&](int x, int y) {
      if (x >= 0 && y >= 0 && x < width && y < height) pixels[y * stride + x] = colour;
    });
  }
}

void WindowSurface::DrawWhole(const Raster& to, const DrawOp& op, const Source& source) const {
  if (op.kind == DrawOp::Line) return DrawLine(to, op);
  DrawBlock(to, {&op, &source}, op.x, op.y, op.x + op.w, op.y + op.h);
}

void WindowSurface::DrawLineInDamage(const Raster& to, const DrawOp& op, std::size_t k) {
  if (lines_.size() <= k) lines_.resize(k + 1);
  LinePath& path = lines_[k];
  if (!path.known || !(path.op == op)) {
    path.op = op;
    path.known = true;
    path.tiles.clear();
    path.pixels.clear();
    // A straight line passes each tile once, with at most a pixel a column (or a row) there.
    std::uint32_t current = 0;
    int count = 0;
    WalkLine(op.x, op.y, op.w, op.h, [&](int x, int y) {
      if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
      const std::uint32_t tile =
          static_cast<std::uint32_t>(y / kTile) << 16 | static_cast<std::uint32_t>(x / kTile);
      const std::uint64_t at = static_cast<std::uint64_t>((y % kTile) << 3 | (x % kTile));
      if (count == 0 || tile != current || count == kTile) {
        path.tiles.push_back(tile);
        path.pixels.push_back(at * kEachByte);  // the unused places repeat the first pixel
        current = tile;
        count = 0;
      }
      std::uint64_t& pixels = path.pixels.back();
      const int shift = 8 * count++;
      pixels = (pixels & ~(std::uint64_t{0xFF} << shift)) | at << shift;
    });
  }
  // Held apart from the members, which a pixel's store could otherwise change for the
  // compiler.
  const QRgb colour = static_cast<QRgb>(op.source);
  const qsizetype stride = to.stride;
  QRgb* const bits = to.bits;
  const std::uint8_t* const damage = tiles_.data();
  const std::size_t columns = static_cast<std::size_t>(tileColumns_);
  const std::uint32_t* const tiles = path.tiles.data();
  const std::uint64_t* const runs = path.pixels.data();
  const std::size_t count = path.tiles.size();
  QRgb spare;  // where the pixels of undamaged rows go
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint32_t tile = tiles[i];
    const std::size_t row = tile >> 16, column = tile & 0xFFFF;
    const unsigned rows = damage[row * columns + column];
    if (!rows) continue;
    QRgb* const origin = bits + static_cast<qsizetype>(row) * kTile * stride +
                         static_cast<qsizetype>(column) * kTile;
    const std::uint64_t pixels = runs[i];
    for (int j = 0; j < 8; ++j) {
      const unsigned at = static_cast<unsigned>(pixels >> (8 * j)) & 0xFF;
      const unsigned y = at >> 3;
      QRgb* const pixel = (rows >> y) & 1 ? origin + y * stride + (at & 7) : &spare;
      *pixel = colour;
    }
  }
}

void WindowSurface::Settle() {
  if (!pending_.empty()) {
    if (!PendingKeepBlank()) {
      const Raster to = Target();
      for (std::size_t i = 0; i < pending_.size(); ++i) DrawWhole(to, ops_[i], pending_[i]);
    }
    pending_.clear();
    held_.clear();
    deferring_ = false;
  }
}

void WindowSurface::DrawPendingInDamage() {
  if (PendingKeepBlank()) {
    pending_.clear();
    held_.clear();
    return;
  }
  const Raster to = Target();
  std::size_t lines = 0;
  for (std::size_t i = 0; i < pending_.size(); ++i) {
    const DrawOp& op = ops_[i];
    if (op.kind == DrawOp::Line) {
      DrawLineInDamage(to, op, lines++);
      continue;
    }
    // A sprite's mask and image, one after the other at one place, are drawn in one pass.
    if (i + 1 < pending_.size() && IsMaskThenImage(op, ops_[i + 1])) {
      DrawBlockInDamage(to, {&op, &pending_[i], &ops_[i + 1], &pending_[i + 1]});
      ++i;
    } else {
      DrawBlockInDamage(to, {&op, &pending_[i]});
    }
  }
  pending_.clear();
  held_.clear();
}

void WindowSurface::DrawBlockInDamage(const Raster& to, const Block& block) {
  const DrawOp& op = *block.op;
  const int bottom = op.y + op.h, right = op.x + op.w;
  const int lastColumn = (right - 1) / kTile;
  const int firstRow = op.y / kTile, lastRow = (bottom - 1) / kTile;
  if (lastColumn - op.x / kTile < 8) {
    // Most blocks lie outside the damage, or are the rectangle of a damage themselves (a
    // packet where it is and where it was): their rows of all their tiles are damaged or none.
    const std::uint64_t ones = kEachByte >> (8 * (7 - (lastColumn - op.x / kTile)));
    const std::uint8_t* tiles = tiles_.data() + op.x / kTile;
    const std::size_t columns = static_cast<std::size_t>(tileColumns_);
    bool none = true, all = true;
    for (int row = firstRow; row <= lastRow; ++row) {
      const int base = row * kTile;
      const std::uint64_t wanted =
          ones * RowBits(std::max(op.y, base) - base, std::min(bottom, base + kTile) - 1 - base);
      std::uint64_t span = 0;
      std::memcpy(&span, tiles + static_cast<std::size_t>(row) * columns, sizeof span);
      span &= wanted;
      none &= span == 0;
      all &= span == wanted;
    }
    if (none) return;
    if (all) return DrawBlock(to, block, op.x, op.y, right, bottom);
  }
  // The parts are drawn as blocks, a part joined to the one above it when they are as wide.
  int partLeft = 0, partTop = 0, partRight = 0, partBottom = 0;
  auto add = [&](int x0, int y0, int x1, int y1) {
    if (x0 == partLeft && x1 == partRight && y0 == partBottom) {
      partBottom = y1;
      return;
    }
    if (partTop < partBottom) DrawBlock(to, block, partLeft, partTop, partRight, partBottom);
    partLeft = x0, partTop = y0, partRight = x1, partBottom = y1;
  };
  for (int row = firstRow; row <= lastRow; ++row) {
    const int base = row * kTile;
    const int top = std::max(op.y, base), end = std::min(bottom, base + kTile);
    const std::uint8_t rowsOfOp = RowBits(top - base, end - 1 - base);
    if (!(rows_[static_cast<std::size_t>(row)] & rowsOfOp)) continue;
    const std::uint8_t* line = tiles_.data() + static_cast<std::size_t>(row) * tileColumns_;
    // Up to 8 tiles of the row at once (the tiles keep 8 spare bytes at the end).
    for (int first = op.x / kTile; first <= lastColumn; first += 8) {
      const int more = std::min(lastColumn - first, 7);  // tiles after the first
      std::uint64_t span = 0;
      std::memcpy(&span, line + first, sizeof span);
      span &= (kEachByte >> (8 * (7 - more))) * rowsOfOp;
      if (span == 0) continue;
      // From the rows of each tile to the tiles of each row, and rows damaged in the same
      // tiles together.
      const std::uint64_t tilesOfRows = Transposed(span);
      for (int y = top; y < end;) {
        const unsigned on = static_cast<unsigned>(tilesOfRows >> (8 * (y - base))) & 0xFF;
        int next = y + 1;
        while (next < end &&
               (static_cast<unsigned>(tilesOfRows >> (8 * (next - base))) & 0xFF) == on)
          ++next;
        for (unsigned tiles = on; tiles != 0;) {
          const int from = std::countr_zero(tiles), count = std::countr_one(tiles >> from);
          add(std::max(op.x, (first + from) * kTile), y,
              std::min(right, (first + from + count) * kTile), next);
          tiles &= ~(((1u << count) - 1) << from);
        }
        y = next;
      }
    }
  }
  if (partTop < partBottom) DrawBlock(to, block, partLeft, partTop, partRight, partBottom);
}

void WindowSurface::DamageAll() { Damage(QRect(0, 0, width_, height_)); }

void WindowSurface::Damage(const QRect& area) {
  const int left = std::max(area.left(), 0), top = std::max(area.top(), 0);
  const int right = std::min(area.right(), width_ - 1);
  const int bottom = std::min(area.bottom(), height_ - 1);
  if (left > right || top > bottom) return;
  const QRect r(QPoint(left, top), QPoint(right, bottom));
  // A sprite's mask and image, and a place a packet leaves and another reaches, give the
  // same rectangle a few calls apart: such a one is damaged already.
  bool recent = false;
  for (const QRect& known : recent_) recent |= known == r;
  if (recent) return;
  recent_[nextRecent_++ % recent_.size()] = r;
  damaged_ = true;
  if (exactKnown_) {
    // The same rectangles also come a few calls apart over the takes the exact damage gathers.
    const std::size_t n = exact_.size();
    bool known = false;
    for (std::size_t i = n > kExactLookBack ? n - kExactLookBack : 0; i < n && !known; ++i)
      known = exact_[i] == r;
    if (!known) exact_.push_back(r);
    if (exact_.size() > kMaxExactRects) {
      exact_.clear();
      exactKnown_ = false;
    }
  }
  const int c0 = left / kTile, columns = right / kTile - c0 + 1;
  const int firstRow = top / kTile, lastRow = bottom / kTile;
  for (int row = firstRow; row <= lastRow; ++row) {
    const std::uint8_t rows =
        RowBits(row == firstRow ? top % kTile : 0, row == lastRow ? bottom % kTile : kTile - 1);
    std::uint8_t* line = tiles_.data() + static_cast<std::size_t>(row) * tileColumns_ + c0;
    if (columns <= 8) {
      // The tiles keep 8 spare bytes at the end; the bytes past the rectangle get no bits.
      std::uint64_t eight;
      std::memcpy(&eight, line, sizeof eight);
      eight |= (kEachByte >> (8 * (8 - columns))) * rows;
      std::memcpy(line, &eight, sizeof eight);
    } else {
      for (int c = 0; c < columns; ++c) line[c] |= rows;
    }
    rows_[static_cast<std::size_t>(row)] |= rows;
  }
}

void WindowSurface::DamageOp(const DrawOp& op) {
  if (op.kind != DrawOp::Line) return Damage(QRect(op.x, op.y, op.w, op.h));
  exact_.clear();  // a line's pixels are no rectangle: its tiles will do
  exactKnown_ = false;
  const int width = width_, height = height_;
  WalkLine(op.x, op.y, op.w, op.h, [&](int x, int y) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    const std::uint8_t row = static_cast<std::uint8_t>(1u << (y % kTile));
    tiles_[static_cast<std::size_t>(y / kTile) * static_cast<std::size_t>(tileColumns_) +
           static_cast<std::size_t>(x / kTile)] |= row;
    rows_[static_cast<std::size_t>(y / kTile)] |= row;
    damaged_ = true;
  });
}

QRegion WindowSurface::TakeDamage() {
  if (painter_) DamageAll();  // the painter may have drawn since
  if (!ops_.empty()) {
    // A call like the one at its place before draws the pixels it drew then, and the same
    // calls cover every pixel that no differing call covers: such a pixel ends as before.
    const std::size_t n = std::max(ops_.size(), previous_.size());
    for (std::size_t i = 0; i < n; ++i) {
      const DrawOp* now = i < ops_.size() ? &ops_[i] : nullptr;
      const DrawOp* before = i < previous_.size() ? &previous_[i] : nullptr;
      if (now && before && *now == *before) {
        if (now->blends) DamageOp(*now);
        continue;
      }
      if (now) DamageOp(*now);
      if (before) DamageOp(*before);
    }
    if (!pending_.empty()) DrawPendingInDamage();
    previous_.swap(ops_);
    ops_.clear();
  }
  deferring_ = true;
  ForgetRecentDamage();
  if (!damaged_) return {};
  damaged_ = false;
  // Runs of damaged tiles, row by row: rectangles of one height a band, sorted and apart, as
  // QRegion::setRects wants them.
  std::vector<QRect>& runs = runs_;
  runs.clear();
  const int columns = tileColumns_;
  for (int row = 0; row < tileRows_; ++row) {
    if (!rows_[static_cast<std::size_t>(row)]) continue;
    rows_[static_cast<std::size_t>(row)] = 0;
    std::uint8_t* const line = tiles_.data() + static_cast<std::size_t>(row) * columns;
    const int top = row * kTile, height = std::min(kTile, height_ - top);
    int begin = 0, end = 0;  // the run of damaged tiles gathered so far
    for (int c = 0; c < columns; c += 8) {
      // Eight tiles at a time, as the bits of one byte; most are clean. Past the row's end
      // are the next row's tiles (or the spare bytes), left as they are.
      const int here = std::min(8, columns - c);
      std::uint64_t eight = 0;
      std::memcpy(&eight, line + c, sizeof eight);
      eight &= ~std::uint64_t{0} >> (8 * (8 - here));
      if (eight == 0) continue;
      for (int i = 0; i < here; ++i) line[c + i] = 0;
      unsigned damaged = NonZeroBytes(eight);
      while (damaged != 0) {
        const int from = std::countr_zero(damaged), count = std::countr_one(damaged >> from);
        damaged &= ~(((1u << count) - 1) << from);
        if (c + from != end) {
          if (begin < end)
            runs.emplace_back(begin * kTile, top, std::min(end * kTile, width_) - begin * kTile,
                              height);
          begin = c + from;
        }
        end = c + from + count;
      }
    }
    if (begin < end)
      runs.emplace_back(begin * kTile, top, std::min(end * kTile, width_) - begin * kTile, height);
  }
  QRegion region;
  region.setRects(runs.data(), static_cast<int>(runs.size()));
  return region;
}

const QImage& WindowSurface::Image() {
  FinishText();
  Settle();
  MakeImage();
  return image_;
}

QImage& WindowSurface::Pixels() {
  // Whatever is done to them, the next calls are compared with none.
  FinishText();
  Settle();
  MakeImage();
  previous_.clear();
  DamageAll();
  return image_;
}

void WindowSurface::SetTextFont(const QFont& font) {
  FinishText();
  texts_.SetFont(font);
}

QPainter& WindowSurface::TextPainter() {
  // Its drawing is not recorded: everything is damaged, and the next calls are compared with
  // none.
  Settle();
  DamageAll();
  ops_.clear();
  previous_.clear();
  if (!painter_) {
    MakeImage();
    painter_ = std::make_unique<QPainter>(&image_);
    painter_->setFont(texts_.Font());
    painter_->setPen(Qt::black);
    painter_->setBackground(Qt::white);
    painter_->setBackgroundMode(Qt::OpaqueMode);
  }
  return *painter_;
}

void WindowSurface::FinishText() { painter_.reset(); }

}  // namespace platform
