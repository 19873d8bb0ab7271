#include "platform/surface.h"

#include <algorithm>
#include <cstring>

#include "platform/line_walk.h"
#include "res/program_settings.h"

namespace platform {

QFont DefaultWindowFont() {
  QFont font(QString::fromUtf8(res::kWindowFont.family));
  font.setPixelSize(res::kWindowFont.pixelSize);
  font.setStyleStrategy(QFont::NoAntialias);
  return font;
}

WindowSurface::WindowSurface() = default;
WindowSurface::~WindowSurface() { FinishText(); }

void WindowSurface::Resize(int width, int height) {
  if (width == image_.width() && height == image_.height()) return;
  FinishText();
  Settle();
  QImage next(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32);
  next.fill(kWindowColour);
  if (!image_.isNull() && !next.isNull()) {
    QPainter p(&next);
    p.drawImage(0, 0, image_);
  }
  image_ = std::move(next);
  width_ = image_.width();
  height_ = image_.height();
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

WindowSurface::Raster WindowSurface::Target() {
  return {reinterpret_cast<QRgb*>(image_.bits()),
          image_.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb))};
}

void WindowSurface::Draw(const DrawOp& op, const Source& source) {
  ops_.push_back(op);
  if (!deferring_) return DrawWhole(Target(), op, source);
  pending_.push_back(source);
  if (source.image) held_.Hold(op.source, *source.image);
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

void WindowSurface::DrawBlock(const Raster& to, const DrawOp& op, const Source& source, int left,
                              int top, int right, int bottom) {
  const int n = right - left;
  for (int y = top; y < bottom; ++y) {
    QRgb* d = to.bits + y * to.stride + left;
    if (op.kind == DrawOp::Fill) {
      std::fill(d, d + n, static_cast<QRgb>(op.source));
      continue;
    }
    const QRgb* s = source.bits + (op.sy + y - op.y) * source.stride + op.sx + left - op.x;
    if (op.kind == DrawOp::Cell || op.rasterOp == kCopy) {
      std::copy(s, s + n, d);
    } else if (op.rasterOp == kAnd) {
      for (int i = 0; i < n; ++i) d[i] = 0xFF000000 | (d[i] & s[i]);
    } else {
      for (int i = 0; i < n; ++i) d[i] = 0xFF000000 | (d[i] | s[i]);
    }
  }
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
  DrawBlock(to, op, source, op.x, op.y, op.x + op.w, op.y + op.h);
}

void WindowSurface::DrawLineInDamage(const Raster& to, const DrawOp& op, std::size_t k) {
  if (lines_.size() <= k) lines_.resize(k + 1);
  LinePath& path = lines_[k];
  if (path.runs.empty() || !(path.op == op)) {
    path.op = op;
    path.runs.clear();
    int current = -2;
    for (LineWalk walk(op.x, op.y, op.w, op.h); !walk.Done(); walk.Step()) {
      const bool in = walk.x >= 0 && walk.y >= 0 && walk.x < width_ && walk.y < height_;
      const int tile = in ? (walk.y / kTile) * tileColumns_ + walk.x / kTile : -1;
      if (tile != current) {
        path.runs.push_back({tile, walk.x, walk.y, walk.err, 0});
        current = tile;
      }
      ++path.runs.back().steps;
    }
  }
  const QRgb colour = static_cast<QRgb>(op.source);
  LineWalk walk(op.x, op.y, op.w, op.h);
  for (const LineRun& run : path.runs) {
    if (run.tile < 0 || !tiles_[static_cast<std::size_t>(run.tile)]) continue;
    walk.x = run.x;
    walk.y = run.y;
    walk.err = run.err;
    for (int i = 0; i < run.steps; ++i, walk.Step()) to.bits[walk.y * to.stride + walk.x] = colour;
  }
}

void WindowSurface::Settle() {
  if (!pending_.empty()) {
    const Raster to = Target();
    for (std::size_t i = 0; i < pending_.size(); ++i) DrawWhole(to, ops_[i], pending_[i]);
    pending_.clear();
    held_.clear();
    deferring_ = false;
  }
}

void WindowSurface::DrawPendingInDamage() {
  const Raster to = Target();
  std::size_t lines = 0;
  for (std::size_t i = 0; i < pending_.size(); ++i) {
    const DrawOp& op = ops_[i];
    if (op.kind == DrawOp::Line) {
      DrawLineInDamage(to, op, lines++);
      continue;
    }
    const int bottom = op.y + op.h, right = op.x + op.w;
    const int c0 = op.x / kTile, c1 = (right - 1) / kTile;
    for (int row = op.y / kTile; row <= (bottom - 1) / kTile; ++row) {
      if (!rows_[static_cast<std::size_t>(row)]) continue;
      const std::uint8_t* line = tiles_.data() + static_cast<std::size_t>(row) * tileColumns_;
      const int top = std::max(op.y, row * kTile), end = std::min(bottom, row * kTile + kTile);
      // A sprite spans a few tiles a row: they are tested together, most often all clean or
      // all damaged, rather than one branch a tile.
      if (c1 - c0 < 8) {
        std::uint64_t span = 0;
        std::memcpy(&span, line + c0, sizeof span);  // the tiles keep 8 spare bytes at the end
        span &= ~std::uint64_t{0} >> (8 * (7 - (c1 - c0)));
        if (span == 0) continue;
        if (span == (std::uint64_t{0x0101010101010101} >> (8 * (7 - (c1 - c0))))) {
          DrawBlock(to, op, pending_[i], op.x, top, right, end);
          continue;
        }
      }
      for (int c = c0; c <= c1;) {
        if (!line[c]) {
          ++c;
          continue;
        }
        const int begin = c;
        while (c <= c1 && line[c]) ++c;
        DrawBlock(to, op, pending_[i], std::max(op.x, begin * kTile), top,
                  std::min(right, c * kTile), end);
      }
    }
  }
  pending_.clear();
  held_.clear();
}

void WindowSurface::DamageAll() { Damage(QRect(0, 0, width_, height_)); }

void WindowSurface::Damage(const QRect& area) {
  const QRect r = area.intersected(QRect(0, 0, width_, height_));
  // A sprite's mask and image give the same rectangle one after the other.
  if (r.isEmpty() || r == lastDamage_) return;
  lastDamage_ = r;
  damaged_ = true;
  if (exactKnown_) {
    // A sprite's mask and image, and a place a packet leaves and another reaches, give the
    // same rectangle a few calls apart.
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
  const int c0 = r.left() / kTile, c1 = r.right() / kTile;
  for (int row = r.top() / kTile; row <= r.bottom() / kTile; ++row) {
    std::uint8_t* line = tiles_.data() + static_cast<std::size_t>(row) * tileColumns_;
    std::fill(line + c0, line + c1 + 1, 1);
    rows_[static_cast<std::size_t>(row)] = 1;
  }
}

void WindowSurface::DamageOp(const DrawOp& op) {
  if (op.kind != DrawOp::Line) return Damage(QRect(op.x, op.y, op.w, op.h));
  exact_.clear();  // a line's pixels are no rectangle: its tiles will do
  exactKnown_ = false;
  const int width = width_, height = height_;
  WalkLine(op.x, op.y, op.w, op.h, [&](int x, int y) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    tiles_[static_cast<std::size_t>(y / kTile) * static_cast<std::size_t>(tileColumns_) +
           static_cast<std::size_t>(x / kTile)] = 1;
    rows_[static_cast<std::size_t>(y / kTile)] = 1;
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
  lastDamage_ = QRect();
  if (!damaged_) return {};
  damaged_ = false;
  // Runs of damaged tiles, row by row: rectangles of one height a band, sorted and apart, as
  // QRegion::setRects wants them.
  std::vector<QRect>& runs = runs_;
  runs.clear();
  for (int row = 0; row < tileRows_; ++row) {
    std::uint8_t* line = tiles_.data() + static_cast<std::size_t>(row) * tileColumns_;
    if (!rows_[static_cast<std::size_t>(row)]) continue;
    rows_[static_cast<std::size_t>(row)] = 0;
    const int top = row * kTile, height = std::min(kTile, height_ - top);
    for (int c = 0; c < tileColumns_;) {
      if (c + 8 <= tileColumns_) {
        std::uint64_t eight = 0;
        std::memcpy(&eight, line + c, sizeof eight);
        if (eight == 0) {
          c += 8;  // most tiles of a row are clean
          continue;
        }
      }
      if (!line[c]) {
        ++c;
        continue;
      }
      const int begin = c;
      while (c < tileColumns_ && line[c]) line[c++] = 0;
      const int left = begin * kTile;
      runs.emplace_back(left, top, std::min(c * kTile, width_) - left, height);
    }
  }
  QRegion region;
  region.setRects(runs.data(), static_cast<int>(runs.size()));
  return region;
}

const QImage& WindowSurface::Image() {
  FinishText();
  Settle();
  return image_;
}

QImage& WindowSurface::Pixels() {
  // Whatever is done to them, the next calls are compared with none.
  FinishText();
  Settle();
  previous_.clear();
  DamageAll();
  return image_;
}

QPainter& WindowSurface::TextPainter() {
  // Its drawing is not recorded: everything is damaged, and the next calls are compared with
  // none.
  Settle();
  DamageAll();
  ops_.clear();
  previous_.clear();
  if (!painter_) {
    painter_ = std::make_unique<QPainter>(&image_);
    painter_->setFont(DefaultWindowFont());
    painter_->setPen(Qt::black);
    painter_->setBackground(Qt::white);
    painter_->setBackgroundMode(Qt::OpaqueMode);
  }
  return *painter_;
}

void WindowSurface::FinishText() { painter_.reset(); }

}  // namespace platform
