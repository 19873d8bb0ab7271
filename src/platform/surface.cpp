#include "platform/surface.h"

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
  tiles_.assign(static_cast<std::size_t>(tileColumns_) * static_cast<std::size_t>(tileRows_), 0);
  ops_.clear();
  previous_.clear();
  ForgetExactDamage();
  DamageAll();
}

void WindowSurface::DamageAll() { Damage(QRect(0, 0, width_, height_)); }

void WindowSurface::Damage(const QRect& area) {
  const QRect r = area.intersected(QRect(0, 0, width_, height_));
  if (r.isEmpty()) return;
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
    previous_.swap(ops_);
    ops_.clear();
  }
  if (!damaged_) return {};
  damaged_ = false;
  // Runs of damaged tiles, row by row: rectangles of one height a band, sorted and apart, as
  // QRegion::setRects wants them.
  std::vector<QRect> runs;
  for (int row = 0; row < tileRows_; ++row) {
    std::uint8_t* line = tiles_.data() + static_cast<std::size_t>(row) * tileColumns_;
    if (!rows_[static_cast<std::size_t>(row)]) continue;
    rows_[static_cast<std::size_t>(row)] = 0;
    const int top = row * kTile, height = std::min(kTile, height_ - top);
    for (int c = 0; c < tileColumns_;) {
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
  return image_;
}

QPainter& WindowSurface::TextPainter() {
  // Its drawing is not recorded: everything is damaged, and the next calls are compared with
  // none.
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
