// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/import/coordinate_layout.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace features {

namespace {

// Rounds of pairwise moves before the grid takes over; crowded layouts settle in a few.
constexpr int kMaxRounds = 400;
// Draws for one node without coordinates before it takes the first free grid place.
constexpr int kMaxDraws = 20000;

struct Placing {
  std::vector<NodePosition> at;
  std::vector<QPointF> order;  // the projected points, whose order the moves keep
  std::vector<bool> fixed;     // has coordinates
};

std::vector<NodePosition> Fit(const std::vector<QPointF>& points, bool planar,
                              const LayoutArea& area) {
  std::vector<NodePosition> out;
  const auto inside = [&](QPointF p) {
    return p.x() >= area.left && p.x() <= area.right && p.y() >= area.top && p.y() <= area.bottom;
  };
  if (planar && std::all_of(points.begin(), points.end(), inside)) {
    for (QPointF p : points) out.push_back({static_cast<int>(p.x()), static_cast<int>(p.y())});
    return out;
  }
  double minX = HUGE_VAL, maxX = -HUGE_VAL, minY = HUGE_VAL, maxY = -HUGE_VAL;
  for (QPointF p : points) {
    minX = std::min(minX, p.x()), maxX = std::max(maxX, p.x());
    minY = std::min(minY, p.y()), maxY = std::max(maxY, p.y());
  }
  const double width = area.right - area.left, height = area.bottom - area.top;
  const double spanX = maxX - minX, spanY = maxY - minY;
  double scale =
      std::min(spanX > 0 ? width / spanX : HUGE_VAL, spanY > 0 ? height / spanY : HUGE_VAL);
  if (!std::isfinite(scale)) scale = 0;  // every point at one place: the middle of the area
  const double left = area.left + (width - spanX * scale) / 2;
  const double top = area.top + (height - spanY * scale) / 2;
  for (QPointF p : points)
    out.push_back({static_cast<int>(std::lround(left + (p.x() - minX) * scale)),
                   static_cast<int>(std::lround(top + (p.y() - minY) * scale))});
  return out;
}

struct Axis {
  int NodePosition::*coord;
  double (QPointF::*order)() const;
  int low, high;
};

// How much `first` must go down and `second` up along the axis to stand `spacing` apart, and
// how far they can: within the area, and never past a node whose projected point lies beyond
// them on the axis, so that no move turns the order of two nodes.
struct AxisMove {
  int need = 0;
  int roomDown = 0;
  int roomUp = 0;
  int Room() const { return roomDown + roomUp; }
};

AxisMove MoveAlong(const Placing& p, const Axis& axis, std::size_t first, std::size_t second,
                   int spacing) {
  const auto coord = [&](std::size_t i) { return p.at[i].*axis.coord; };
  const auto order = [&](std::size_t i) { return (p.order[i].*axis.order)(); };
  int low = axis.low, high = axis.high;
  for (std::size_t j = 0; j < p.at.size(); ++j) {
    if (order(j) < order(first)) low = std::max(low, coord(j));
    if (order(j) > order(second)) high = std::min(high, coord(j));
  }
  return {spacing - (coord(second) - coord(first)), std::max(0, coord(first) - low),
          std::max(0, high - coord(second))};
}

// Moves nodes a and b apart along one axis: the one that needs the smaller move and has the room
// for it, in the order of their projected points (then of their numbers).
void PushApart(Placing& p, std::size_t a, std::size_t b, const LayoutArea& area, int spacing) {
  const Axis axes[] = {{&NodePosition::x, &QPointF::x, area.left, area.right},
                       {&NodePosition::y, &QPointF::y, area.top, area.bottom}};
  std::size_t firsts[2], seconds[2];
  AxisMove moves[2];
  for (int k = 0; k < 2; ++k) {
    const double oa = (p.order[a].*axes[k].order)(), ob = (p.order[b].*axes[k].order)();
    const bool aFirst = oa < ob || (oa == ob && a < b);
    firsts[k] = aFirst ? a : b;
    seconds[k] = aFirst ? b : a;
    moves[k] = MoveAlong(p, axes[k], firsts[k], seconds[k], spacing);
  }
  const bool xFits = moves[0].Room() >= moves[0].need, yFits = moves[1].Room() >= moves[1].need;
  int k = 0;
  if (xFits && yFits)
    k = moves[1].need < moves[0].need ? 1 : 0;
  else if (xFits != yFits)
    k = yFits ? 1 : 0;
  else
    k = moves[1].Room() > moves[0].Room() ? 1 : 0;
  const AxisMove& m = moves[k];
  const int need = std::min(m.need, m.Room());
  int down = std::min(need / 2, m.roomDown);
  const int up = std::min(need - down, m.roomUp);
  down = std::min(need - up, m.roomDown);
  p.at[firsts[k]].*axes[k].coord -= down;
  p.at[seconds[k]].*axes[k].coord += up;
}

// The grid place (spacing apart from the area's corner) nearest to `target` that no placed
// node is too close to; `target` itself when there is none.
NodePosition FreeGridPlace(std::span<const NodePosition> placed, NodePosition target,
                           const LayoutArea& area, int spacing) {
  const int step = std::max(1, spacing);
  std::optional<NodePosition> best;
  long long bestDistance = 0;
  for (int y = area.top; y <= area.bottom; y += step)
    for (int x = area.left; x <= area.right; x += step) {
      const NodePosition c{x, y};
      if (std::any_of(placed.begin(), placed.end(),
                      [&](NodePosition q) { return TooClose(q, c, spacing); }))
        continue;
      const long long d =
          1LL * (x - target.x) * (x - target.x) + 1LL * (y - target.y) * (y - target.y);
      if (!best || d < bestDistance) best = c, bestDistance = d;
    }
  return best.value_or(target);
}

bool SpacedFromAll(std::span<const NodePosition> placed, NodePosition c, int spacing) {
  return std::none_of(placed.begin(), placed.end(),
                      [&](NodePosition q) { return TooClose(q, c, spacing); });
}

// Moves the nodes apart until no two are too close; should the moves not settle, every node
// takes the free grid place nearest to it, in the order of the numbers.
void Separate(Placing& p, const LayoutArea& area, int spacing) {
  for (int round = 0; round < kMaxRounds; ++round) {
    bool moved = false;
    for (std::size_t i = 0; i < p.at.size(); ++i)
      for (std::size_t k = i + 1; k < p.at.size(); ++k)
        if (TooClose(p.at[i], p.at[k], spacing)) {
          PushApart(p, i, k, area, spacing);
          moved = true;
        }
    if (!moved) return;
  }
  std::vector<NodePosition> placed;
  for (NodePosition& at : p.at) placed.push_back(at = FreeGridPlace(placed, at, area, spacing));
}

}  // namespace

LayoutArea AreaOf(const LayoutParams& params) {
  return {20, 15, 20 + Random15::kMax / params.divX, 15 + Random15::kMax / params.divY};
}

std::vector<std::optional<QPointF>> Project(const CoordinatePoints& points) {
  if (!points.geographic) return points.points;
  double sum = 0;
  int count = 0;
  for (const auto& p : points.points)
    if (p) sum += p->y(), ++count;
  const double cosMean = count ? std::cos(sum / count * std::numbers::pi / 180.0) : 1.0;
  std::vector<std::optional<QPointF>> out;
  for (const auto& p : points.points)
    out.push_back(p ? std::optional<QPointF>(QPointF(p->x() * cosMean, -p->y())) : std::nullopt);
  return out;
}

}  // namespace features

namespace features {

std::vector<NodePosition> PlaceByCoordinates(const CoordinatePoints& points,
                                             const LayoutParams& params, Random15& random) {
  const LayoutArea area = AreaOf(params);
  const std::vector<std::optional<QPointF>> projected = Project(points);
  Placing p;
  std::vector<std::size_t> nodeOf;  // the node index of each entry of p
  for (std::size_t n = 0; n < projected.size(); ++n)
    if (projected[n]) p.order.push_back(*projected[n]), nodeOf.push_back(n);
  p.at = Fit(p.order, !points.geographic, area);
  Separate(p, area, params.spacing);
  std::vector<NodePosition> out(projected.size());
  std::vector<NodePosition> placed = p.at;
  for (std::size_t i = 0; i < nodeOf.size(); ++i) out[nodeOf[i]] = p.at[i];
  for (std::size_t n = 0; n < projected.size(); ++n) {
    if (projected[n]) continue;
    NodePosition c;
    int draws = 0;
    do {
      const int r1 = random.Next(), r2 = random.Next();
      c = {r1 / params.divX + 20, r2 / params.divY + 15};
    } while (!SpacedFromAll(placed, c, params.spacing) && ++draws < kMaxDraws);
    if (draws == kMaxDraws) c = FreeGridPlace(placed, c, area, params.spacing);
    placed.push_back(out[n] = c);
  }
  return out;
}

}  // namespace features
