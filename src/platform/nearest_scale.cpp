#include "platform/nearest_scale.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace platform {
namespace {

// The surface column or row under the centre of window pixel `w`, or -1 beyond the surface.
int SourceIndex(int w, double offset, double scale, int size) {
  // With scale 4 and offset -20, pixels 0 to 3 give 5.125 to 5.875 and so index 5, and pixel 4
  // gives 6. Floor matters left of the surface, where truncating -0.25 would give column 0. The
  // range is tested before the cast, so a huge or infinite value becomes -1.
  const double s = std::floor((w + 0.5 - offset) / scale);
  return s >= 0 && s < size ? static_cast<int>(s) : -1;
}

// Each of the four channels times a / 255, rounded, two channels at a time.
inline uint ByteMul(uint x, uint a) {
  // A product is at most 255 * 255 = 65025, so two channels fit in one word without touching.
  // Adding the product's high byte and 128 before the shift divides by 255 with rounding: 255 *
  // 128 = 32640 becomes 32895, and >> 8 gives 128.
  uint t = (x & 0xff00ff) * a;
  t = (t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8;
  t &= 0xff00ff;
  x = ((x >> 8) & 0xff00ff) * a;
  x = x + ((x >> 8) & 0xff00ff) + 0x800080;
  x &= 0xff00ff00;
  return x | t;
}

}  // namespace

void DrawNearest(const QImage& surface, const Viewport& v, QImage& frame, QPoint at,
                 const QRect& area, QRgb beyond) {
  const QRect target = area & frame.rect().translated(-at);
  if (target.isEmpty()) return;
  if (v.scale == 1 && v.dx == std::floor(v.dx) && v.dy == std::floor(v.dy)) {
    // Only panned: each row is one copy, with what lies beyond the surface on either side.
    const int dx = static_cast<int>(v.dx), dy = static_cast<int>(v.dy);
    const QRect shown = target & surface.rect().translated(dx, dy);
    for (int y = target.top(); y <= target.bottom(); ++y) {
      QRgb* out = reinterpret_cast<QRgb*>(frame.scanLine(y + at.y())) + at.x();
      if (shown.isEmpty() || y < shown.top() || y > shown.bottom()) {
        std::fill(out + target.left(), out + target.right() + 1, beyond);
        continue;
      }
      std::fill(out + target.left(), out + shown.left(), beyond);
      std::memcpy(
          out + shown.left(),
          reinterpret_cast<const QRgb*>(surface.constScanLine(y - dy)) + (shown.left() - dx),
          static_cast<size_t>(shown.width()) * sizeof(QRgb));
      std::fill(out + shown.right() + 1, out + target.right() + 1, beyond);
    }
    return;
  }
  // Kept between calls: a frame is drawn as a few hundred small rectangles.
  static std::vector<int> columns;
  columns.resize(static_cast<size_t>(target.width()));
  for (int x = 0; x < target.width(); ++x)
    columns[static_cast<size_t>(x)] =
        SourceIndex(target.left() + x, v.dx, v.scale, surface.width());
  const size_t rowBytes = static_cast<size_t>(target.width()) * sizeof(QRgb);
  int previous = -2;
  const QRgb* previousRow = nullptr;
  for (int y = target.top(); y <= target.bottom(); ++y) {
    QRgb* out = reinterpret_cast<QRgb*>(frame.scanLine(y + at.y())) + at.x() + target.left();
    const int sy = SourceIndex(y, v.dy, v.scale, surface.height());
    if (sy == previous && previousRow) {
      std::memcpy(out, previousRow, rowBytes);
    } else if (sy < 0) {
      std::fill(out, out + target.width(), beyond);
    } else {
      const QRgb* in = reinterpret_cast<const QRgb*>(surface.constScanLine(sy));
      for (int x = 0; x < target.width(); ++x) {
        const int sx = columns[static_cast<size_t>(x)];
        out[x] = sx >= 0 ? in[sx] : beyond;
      }
    }
    previous = sy;
    previousRow = out;
  }
}

// A row with alphas 0, 255, 80, 0, 255 gives the runs 1-2 and 4-4. An unpainted row adds no run,
// and its rowFirst equals the next row's; the extra last entry closes the final row.
LayerRuns PaintedRuns(const QImage& layer) {
  LayerRuns out;
  out.rowFirst.reserve(static_cast<size_t>(layer.height()) + 1);
  for (int y = 0; y < layer.height(); ++y) {
    out.rowFirst.push_back(static_cast<int>(out.runs.size()));
    const QRgb* row = reinterpret_cast<const QRgb*>(layer.constScanLine(y));
    for (int x = 0; x < layer.width(); ++x) {
      if (qAlpha(row[x]) == 0) continue;
      const int left = x;
      while (x + 1 < layer.width() && qAlpha(row[x + 1]) != 0) ++x;
      out.runs.push_back({left, x, static_cast<int>(out.pixels.size())});
      out.pixels.insert(out.pixels.end(), row + left, row + x + 1);
    }
  }
  out.rowFirst.push_back(static_cast<int>(out.runs.size()));
  return out;
}

void BlendLayer(const LayerRuns& runs, QImage& frame, QPoint at, const QRect& area) {
  const int rows = static_cast<int>(runs.rowFirst.size()) - 1;
  const QRect clip = area & frame.rect().translated(-at);
  if (clip.isEmpty() || rows <= 0) return;
  // Called for each small rectangle a frame shows: the frame's rows are found by hand.
  uchar* frameBits = nullptr;
  const qsizetype frameStride = frame.bytesPerLine();
  for (int y = std::max(clip.top(), 0); y <= std::min(clip.bottom(), rows - 1); ++y) {
    const int first = runs.rowFirst[static_cast<size_t>(y)];
    const int last = runs.rowFirst[static_cast<size_t>(y) + 1];
    if (first == last) continue;
    // bits() may detach a shared image, so it is called just when there is a run to look at.
    if (!frameBits) frameBits = frame.bits();
    QRgb* out = reinterpret_cast<QRgb*>(frameBits + (y + at.y()) * frameStride) + at.x();
    // A row's runs are apart and in order; an area is a few pixels of a long row.
    const auto begin = runs.runs.begin();
    const auto from = std::lower_bound(begin + first, begin + last, clip.left(),
                                       [](const LayerRun& r, int x) { return r.right < x; });
    for (auto it = from; it != begin + last && it->left <= clip.right(); ++it) {
      const int left = std::max(it->left, clip.left()), right = std::min(it->right, clip.right());
      // Shifted so that in[x] takes a window column: a run from 10 whose pixels start at index 40
      // reads in[10] from 40.
      const QRgb* in = runs.pixels.data() + it->pixels - it->left;
      for (int x = left; x <= right; ++x) {
        const QRgb s = in[x];
        const uint a = qAlpha(s);
        // Premultiplied channels are at most a and the scaled ones at most 255 - a, so the sum
        // cannot carry into the next channel.
        out[x] = a == 255 ? s : s + ByteMul(out[x], 255 - a);  // premultiplied source over
      }
    }
  }
}

}  // namespace platform
