// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/raster/nearest_scale.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace platform {
namespace {

// The surface column or row under the centre of window pixel `w`, or -1 beyond the surface.
int SourceIndex(int w, double offset, double scale, int size) {
  // The half moves to the pixel's centre, and floor keeps a value just below zero at -1 where a
  // cast would give 0. With scale 4 and offset -20, window pixel 3 gives 23.5 / 4 = 5.875, so 5,
  // and pixel 4 gives 6.
  const double s = std::floor((w + 0.5 - offset) / scale);
  // The range is tested while the value is still a double, so a huge or NaN result becomes -1 and
  // is not cast to int.
  return s >= 0 && s < size ? static_cast<int>(s) : -1;
}

// Each of the four channels times a / 255, rounded, two channels at a time.
inline uint ByteMul(uint x, uint a) {
  // The mask leaves 16 bits for each of two channels; the largest product, 255 * 255 = 65025, fits
  // without carrying into the other.
  uint t = (x & 0xff00ff) * a;
  // Adding the product's own high byte and 0x80 before the shift divides by 255 with rounding: 200
  // * 128 = 25600, then 25600 + 100 + 128 = 25828, and 25828 >> 8 = 100.
  t = (t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8;
  t &= 0xff00ff;
  x = ((x >> 8) & 0xff00ff) * a;
  x = x + ((x >> 8) & 0xff00ff) + 0x800080;
  // The other two channels were shifted down before the multiply, so their results already sit in
  // the right bytes and need no shift back.
  x &= 0xff00ff00;
  return x | t;
}

}  // namespace

NearestMap MapNearest(const Viewport& v, QSize surface, const QRect& window) {
  NearestMap map{v, surface, window, {}, {}};
  // An empty rectangle can have a negative width, which would turn into an enormous size_t without
  // the max.
  map.columns.reserve(static_cast<size_t>(std::max(window.width(), 0)));
  for (int x = window.left(); x <= window.right(); ++x)
    map.columns.push_back(SourceIndex(x, v.dx, v.scale, surface.width()));
  map.rows.reserve(static_cast<size_t>(std::max(window.height(), 0)));
  for (int y = window.top(); y <= window.bottom(); ++y)
    map.rows.push_back(SourceIndex(y, v.dy, v.scale, surface.height()));
  return map;
}

namespace {

// Only panned by whole pixels: the window's pixels are the surface's, moved.
bool OnlyPanned(const Viewport& v) {
  // A fractional pan cannot use the row copy, which works with whole offsets: with dx = -0.5
  // window pixel 0 shows column 1, while the offset cast to 0 would give column 0.
  return v.scale == 1 && v.dx == std::floor(v.dx) && v.dy == std::floor(v.dy);
}

// Only panned: each row is one copy, with what lies beyond the surface on either side.
void DrawPanned(const QImage& surface, int dx, int dy, QImage& frame, QPoint at,
                const QRect& target, QRgb beyond) {
  // The surface's rectangle in window pixels, cut to the target. A surface 23 wide panned by 3
  // shows in columns 3 to 25, and column 3 reads surface column 3 - 3 = 0.
  const QRect shown = target & surface.rect().translated(dx, dy);
  for (int y = target.top(); y <= target.bottom(); ++y) {
    QRgb* out = reinterpret_cast<QRgb*>(frame.scanLine(y + at.y())) + at.x();
    if (shown.isEmpty() || y < shown.top() || y > shown.bottom()) {
      std::fill(out + target.left(), out + target.right() + 1, beyond);
      continue;
    }
    std::fill(out + target.left(), out + shown.left(), beyond);
    std::memcpy(out + shown.left(),
                reinterpret_cast<const QRgb*>(surface.constScanLine(y - dy)) + (shown.left() - dx),
                static_cast<size_t>(shown.width()) * sizeof(QRgb));
    std::fill(out + shown.right() + 1, out + target.right() + 1, beyond);
  }
}

// `target` lies inside the map's window and the frame. Rows that show the same surface row as
// the one above are copies of it.
void DrawMapped(const QImage& surface, const NearestMap& map, QImage& frame, QPoint at,
                const QRect& target, QRgb beyond) {
  const int width = target.width();
  // Entry 0 of the map belongs to the window's left column, so the pointers are moved on to make
  // index 0 the target's first column and row.
  const int* columns = map.columns.data() + (target.left() - map.window.left());
  const int* rows = map.rows.data() + (target.top() - map.window.top());
  const uchar* surfaceBits = surface.constBits();
  const qsizetype surfaceStride = surface.bytesPerLine();
  const qsizetype frameStride = frame.bytesPerLine();
  // bits() makes a shared image copy its pixels, so it is called once and the rows are then
  // reached by the stride.
  uchar* frameRow = frame.bits() + (target.top() + at.y()) * frameStride +
                    (target.left() + at.x()) * static_cast<qsizetype>(sizeof(QRgb));
  const size_t rowBytes = static_cast<size_t>(width) * sizeof(QRgb);
  // The window columns that show the surface, the same for every row.
  int first = 0, last = width;
  while (first < width && columns[first] < 0) ++first;
  while (last > first && columns[last - 1] < 0) --last;
  const QRgb* previousRow = nullptr;
  // No map entry is -2, so the first row is never taken for a repeat.
  int previous = -2;
  for (int y = 0; y < target.height(); ++y, frameRow += frameStride) {
    QRgb* out = reinterpret_cast<QRgb*>(frameRow);
    const int sy = rows[y];
    // At four times zoom one row is looked up pixel by pixel and the next three are copied.
    // Repeated rows beyond the surface, all -1, are copied too.
    if (sy == previous && previousRow) {
      std::memcpy(out, previousRow, rowBytes);
    } else if (sy < 0) {
      std::fill(out, out + width, beyond);
    } else {
      const QRgb* in = reinterpret_cast<const QRgb*>(surfaceBits + sy * surfaceStride);
      std::fill(out, out + first, beyond);
      // With a positive scale the source columns never fall from left to right, so -1 occurs just
      // at the two ends. Those are cut off by first and last, and no test is needed in this loop.
      for (int x = first; x < last; ++x) out[x] = in[columns[x]];
      std::fill(out + last, out + width, beyond);
    }
    previous = sy;
    previousRow = out;
  }
}

}  // namespace

void DrawNearest(const QImage& surface, const Viewport& v, QImage& frame, QPoint at,
                 const QRect& area, QRgb beyond) {
  // The frame's rectangle is moved into window pixels before clipping, so everything written later
  // lands inside the frame.
  const QRect target = area & frame.rect().translated(-at);
  if (target.isEmpty()) return;
  if (OnlyPanned(v))
    return DrawPanned(surface, static_cast<int>(v.dx), static_cast<int>(v.dy), frame, at, target,
                      beyond);
  DrawMapped(surface, MapNearest(v, surface.size(), target), frame, at, target, beyond);
}

void DrawNearest(const QImage& surface, const NearestMap& map, QImage& frame, QPoint at,
                 const QRect& area, QRgb beyond) {
  const QRect target = area & frame.rect().translated(-at);
  // The map's indices were checked against map.surface, so a surface of another size must not be
  // read through them. A target reaching outside the map's window would index past its vectors,
  // and a whole-pixel pan is quicker as row copies.
  if (map.surface != surface.size() || !map.window.contains(target) || OnlyPanned(map.viewport))
    return DrawNearest(surface, map.viewport, frame, at, area, beyond);
  if (!target.isEmpty()) DrawMapped(surface, map, frame, at, target, beyond);
}

QRegion UnionOf(std::vector<QRect> rects) {
  // An empty rectangle would add edges and a span whose right end lies before its left.
  std::erase_if(rects, [](const QRect& r) { return r.isEmpty(); });
  if (rects.size() < 2) return rects.empty() ? QRegion() : QRegion(rects.front());
  std::sort(rects.begin(), rects.end(),
            [](const QRect& a, const QRect& b) { return a.top() < b.top(); });
  std::vector<int> edges;
  edges.reserve(rects.size() * 2);
  for (const QRect& r : rects) {
    edges.push_back(r.top());
    // One past the last row, so that consecutive edges form half-open bands and abutting
    // rectangles share an edge.
    edges.push_back(r.bottom() + 1);
  }
  std::sort(edges.begin(), edges.end());
  edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
  // Between two edges every rectangle met covers the band whole. A band whose spans are the
  // last band's, right below it, makes those rectangles taller, as a region keeps them.
  std::vector<QRect> bands;
  // Holds pointers into rects, which must not be resized or reordered from here on.
  std::vector<const QRect*> active;
  std::vector<std::pair<int, int>> spans, above;
  std::size_t next = 0, aboveFirst = 0;
  int aboveBottom = 0;
  for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
    const int top = edges[i], bottom = edges[i + 1];  // the band's rows: [top, bottom)
    while (next < rects.size() && rects[next].top() <= top) active.push_back(&rects[next++]);
    // Rectangles join in order of their top, so next moves forward alone; those that ended above
    // this band leave here.
    std::erase_if(active, [top](const QRect* r) { return r->bottom() < top; });
    spans.clear();
    for (const QRect* r : active) spans.push_back({r->left(), r->right()});
    std::sort(spans.begin(), spans.end());
    std::size_t kept = 0;
    for (const auto& s : spans) {
      // Right ends are inclusive, so the + 1 also joins spans that merely touch: 0 to 3 and 4 to 7
      // become 0 to 7. Merged spans are written back over the front of the vector, never ahead of
      // the one being read.
      if (kept > 0 && s.first <= spans[kept - 1].second + 1)
        spans[kept - 1].second = std::max(spans[kept - 1].second, s.second);
      else
        spans[kept++] = s;
    }
    spans.resize(kept);
    if (spans.empty()) {
      above.clear();
      continue;
    }
    // Rectangles at rows 0 to 3 and 4 to 7 with the same columns give two bands with equal spans,
    // so the first is stretched to bottom 7 and one rectangle remains.
    if (aboveBottom == top && spans == above) {
      for (std::size_t k = aboveFirst; k < bands.size(); ++k) bands[k].setBottom(bottom - 1);
    } else {
      aboveFirst = bands.size();
      for (const auto& s : spans)
        bands.push_back(QRect(QPoint(s.first, top), QPoint(s.second, bottom - 1)));
      above = spans;
    }
    aboveBottom = bottom;
  }
  QRegion region;
  // setRects relies on rectangles sorted by top and then left that neither overlap nor touch
  // sideways, which is the order and form the sweep produces.
  region.setRects(bands.data(), static_cast<int>(bands.size()));
  return region;
}

LayerRuns PaintedRuns(const QImage& layer) {
  LayerRuns out;
  out.rowFirst.reserve(static_cast<size_t>(layer.height()) + 1);
  for (int y = 0; y < layer.height(); ++y) {
    // A row without runs gets the same index as the row after it, which is how BlendLayer knows to
    // skip it.
    out.rowFirst.push_back(static_cast<int>(out.runs.size()));
    const QRgb* row = reinterpret_cast<const QRgb*>(layer.constScanLine(y));
    for (int x = 0; x < layer.width(); ++x) {
      if (qAlpha(row[x]) == 0) continue;
      const int left = x;
      while (x + 1 < layer.width() && qAlpha(row[x + 1]) != 0) ++x;
      // Pixels 2 to 4 and 7 painted in a row give runs {2, 4, p} and {7, 7, p + 3}. The index has
      // to be taken before the pixels are appended.
      out.runs.push_back({left, x, static_cast<int>(out.pixels.size())});
      out.pixels.insert(out.pixels.end(), row + left, row + x + 1);
    }
  }
  out.rowFirst.push_back(static_cast<int>(out.runs.size()));
  return out;
}

void BlendLayer(const LayerRuns& runs, QImage& frame, QPoint at, const QRect& area) {
  // A default LayerRuns has an empty rowFirst, which gives -1 here and returns below.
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
    // Fetched at the first row that has runs, so a shared frame is not copied when nothing is to
    // be blended.
    if (!frameBits) frameBits = frame.bits();
    QRgb* out = reinterpret_cast<QRgb*>(frameBits + (y + at.y()) * frameStride) + at.x();
    // A row's runs are apart and in order; an area is a few pixels of a long row.
    const auto begin = runs.runs.begin();
    // Finds the first run that ends at or after the clip's left edge: with runs 2 to 4 and 7 to 7
    // and a clip from 5, it starts at the second.
    const auto from = std::lower_bound(begin + first, begin + last, clip.left(),
                                       [](const LayerRun& r, int x) { return r.right < x; });
    for (auto it = from; it != begin + last && it->left <= clip.right(); ++it) {
      const int left = std::max(it->left, clip.left()), right = std::min(it->right, clip.right());
      // Offset by the run's left so that the window column indexes both in and out.
      const QRgb* in = runs.pixels.data() + it->pixels - it->left;
      for (int x = left; x <= right; ++x) {
        const QRgb s = in[x];
        const uint a = qAlpha(s);
        // Premultiplied channels are at most a, so the sum stays within 255 and cannot carry:
        // 0x80800000 over white is 0x80800000 + 0x7F7F7F7F = 0xFFFF7F7F.
        out[x] = a == 255 ? s : s + ByteMul(out[x], 255 - a);  // premultiplied source over
      }
    }
  }
}

}  // namespace platform
