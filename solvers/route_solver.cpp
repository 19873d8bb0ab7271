#include "route_solver.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "adjacency.h"
#include "arc_model.h"
#include "bellman_ford.h"
#include "dijkstra.h"
#include "exact_products.h"
#include "route_layout.h"

namespace kestrane::solver {

namespace {

constexpr int kSource = 1;

ShortDecimal exactOf(const Link& l) {
  return l.exact ? *l.exact : ShortDecimal{l.milli.value_or(0), -3};
}

// Sums are kept exactly, in units of 10^-decimals: the most decimals any value has, and at least
// three.
ExactSums exactSums(const std::vector<Link>& links) {
  ExactSums s;
  for (const Link& l : links) s.decimals = std::max(s.decimals, decimalsOf(exactOf(l)));
  s.ofLink.reserve(links.size());
  for (const Link& l : links) {
    const ShortDecimal d = exactOf(l);
    Int128 units = d.mantissa;
    for (int k = d.exponent + s.decimals; k > 0 && units != 0; --k) units *= 10;
    s.ofLink.push_back(units);
  }
  return s;
}

// The file bounds every value (kMaxSumDecimals, kMaxSumDigits), so a label fits 128 bits many
// times over even along a walk of N² arcs, which is the longest a label can stand for; 64 bits do
// when the values are small enough.
bool labelsFitIn64(const ExactSums& s, int nodeCount) {
  Int128 largest = 0;
  for (const Int128 units : s.ofLink) largest = std::max(largest, units < 0 ? -units : units);
  const Int128 span = Int128{nodeCount + 1} * (nodeCount + 1);
  return largest <= std::numeric_limits<std::int64_t>::max() / span;
}

// The cost of a link under × and ÷ from its exact decimal, ln(mantissa) + exponent · ln 10 with
// the sign of the algebra, and a bound on its rounding (the logarithm is faithful, the rest is
// rounded once per operation). A value of 0 makes the path's value 0: kZeroPathCost.
struct LogCost {
  double cost;
  double error;
};

LogCost logCost(const Link& l, const PathAlgebra& algebra) {
  const ShortDecimal d = exactOf(l);
  const double sign = algebra.cost(2.0) < 0 ? -1.0 : 1.0;  // -1 where larger products are better
  if (d.mantissa == 0) return {sign * -kZeroPathCost, 0.0};
  if (d.mantissa == 1 && d.exponent == 0) return {0.0, 0.0};
  const double lnMantissa = std::log(static_cast<double>(d.mantissa));
  const double lnPower = static_cast<double>(d.exponent) * 2.302585092994045684;
  const double ln = lnMantissa + lnPower;
  const double error =
      (std::fabs(lnMantissa) + std::fabs(lnPower) + std::fabs(ln)) * 0x1p-50 + 0x1p-50;
  return {sign * ln == 0.0 ? 0.0 : sign * ln, error};
}

template <class Key>
RouteResult tree(const LayoutInput& in, const Labels<Key>& labels,
                 const std::vector<std::int32_t>& cycle) {
  RouteResult result = cycle.empty() ? layOutTree(in, labels.pred) : layOutCycle(in, cycle);
  result.labelCorrecting = in.model.anyImproving;
  return result;
}

template <class Key>
RouteResult solveSums(const LayoutInput& in, const PathAlgebra& algebra) {
  const Adjacency<Key> g = withCosts<Key>(in.model, [&](std::int32_t i) {
    const Int128 u = in.sums->ofLink[static_cast<std::size_t>(i)];
    const Int128 gain = algebra.op() == Operator::Minus ? -u : u;
    return static_cast<Key>(algebra.maximises() ? -gain : gain);
  });
  Labels<Key> labels;
  std::vector<std::int32_t> cycle;
  if (in.model.anyImproving) {
    ExactKeyJudge<Key> judge(g);
    cycle = bellmanFord(g, kSource, labels, judge);
  } else {
    LabelSettingHeaps<Key> heap;
    dijkstra(g, kSource, labels, heap);
  }
  return tree(in, labels, cycle);
}

// Label setting decides by floating-point sums, which cannot tell paths apart that differ by less
// than their rounding (a value of 0.99999999999999999 against a path of 1). Its tree stands when
// no arc improves a label exactly; where one does, label correcting, which decides exactly, takes
// over. O(N + M), and exact products only for the arcs the rounding bounds cannot decide.
bool treeHolds(const Adjacency<double>& g, Labels<double>& labels, BoundedLogJudge& judge) {
  const int n = g.nodeCount();
  const auto size = static_cast<std::size_t>(n) + 1;
  const ArcModel& m = *g.arcs;
  SearchTree tree{std::vector<std::int32_t>(size, -1), std::vector<std::int32_t>(size, -1),
                  std::vector<std::uint8_t>(size, 0)};
  for (std::size_t u = 1; u < size; ++u)
    for (auto a = static_cast<std::size_t>(m.first[u]);
         a < static_cast<std::size_t>(m.first[u + 1]); ++a)
      if (labels.pred[static_cast<std::size_t>(m.target[a])] == static_cast<std::int32_t>(u))
        tree.predArc[static_cast<std::size_t>(m.target[a])] = static_cast<std::int32_t>(a);
  // Hop depths, and the nodes in order of them, so that each label's rounding bound follows its
  // predecessor's.
  tree.depth[kSource] = 0;
  std::vector<std::int32_t> climb, byDepth{kSource};
  for (std::size_t v = 1; v < size; ++v) {
    if (labels.pred[v] == 0 || tree.depth[v] >= 0) continue;
    for (auto u = static_cast<std::int32_t>(v); tree.depth[static_cast<std::size_t>(u)] < 0;
         u = labels.pred[static_cast<std::size_t>(u)]) {
      if (u == 0 || climb.size() > size) return false;  // no tree: label correcting will say why
      climb.push_back(u);
    }
    for (; !climb.empty(); climb.pop_back()) {
      const auto x = static_cast<std::size_t>(climb.back());
      tree.depth[x] = tree.depth[static_cast<std::size_t>(labels.pred[x])] + 1;
    }
  }
  std::vector<std::int32_t> count(size + 1, 0);
  for (std::size_t v = 1; v < size; ++v)
    if (tree.depth[v] >= 0) ++count[static_cast<std::size_t>(tree.depth[v])];
  for (std::size_t d = 1; d < count.size(); ++d) count[d] += count[d - 1];
  byDepth.assign(static_cast<std::size_t>(count.back()), 0);
  for (std::size_t v = size; v-- > 1;)
    if (tree.depth[v] >= 0)
      byDepth[static_cast<std::size_t>(--count[static_cast<std::size_t>(tree.depth[v])])] =
          static_cast<std::int32_t>(v);

  judge.reset(n);
  for (const std::int32_t v : byDepth) {
    tree.inTree[static_cast<std::size_t>(v)] = 1;
    if (v != kSource)
      judge.labelled(v, labels.pred[static_cast<std::size_t>(v)],
                     tree.predArc[static_cast<std::size_t>(v)],
                     labels.dist[static_cast<std::size_t>(v)]);
  }
  for (const std::int32_t u : byDepth)
    for (std::int32_t a = m.first[static_cast<std::size_t>(u)];
         a < m.first[static_cast<std::size_t>(u) + 1]; ++a) {
      const std::int32_t v = m.target[static_cast<std::size_t>(a)];
      if (tree.predArc[static_cast<std::size_t>(v)] != a &&
          judge.improves(
              labels, tree, u, a, v,
              labels.dist[static_cast<std::size_t>(u)] + g.cost[static_cast<std::size_t>(a)]))
        return false;
    }
  return true;
}

RouteResult solveProducts(const LayoutInput& in, const PathAlgebra& algebra) {
  const std::vector<Link>& links = in.links;
  std::vector<LogCost> linkCost;
  linkCost.reserve(links.size());
  for (const Link& l : links) linkCost.push_back(logCost(l, algebra));
  const Adjacency<double> g = withCosts<double>(in.model, [&](std::int32_t i) {
    const Link& l = links[static_cast<std::size_t>(i)];
    const double c = linkCost[static_cast<std::size_t>(i)].cost;
    return algebra.improves(valueBesideOne(l))
               ? c
               : std::max(c, 0.0);  // rounding must not make an arc improving
  });
  std::vector<double> arcError(in.model.arcCount());
  for (std::size_t a = 0; a < arcError.size(); ++a)
    arcError[a] = linkCost[static_cast<std::size_t>(in.model.link[a])].error;
  const ExactProducts exact(links, algebra.cost(2.0) < 0);
  BoundedLogJudge judge(arcError, in.model.link, exact);
  Labels<double> labels;
  std::vector<std::int32_t> cycle;
  bool labelSetting = !in.model.anyImproving;
  if (labelSetting) {
    LabelSettingHeaps<double> heap;
    dijkstra(g, kSource, labels, heap);
    labelSetting = treeHolds(g, labels, judge);
  }
  if (!labelSetting) cycle = bellmanFord(g, kSource, labels, judge);
  return tree(in, labels, cycle);
}

}  // namespace

RouteResult solveRoutes(int nodeCount, const std::vector<Link>& links, const PathAlgebra& algebra) {
  const ArcModel model = buildArcs(nodeCount, links, algebra);
  if (!algebra.additive()) return solveProducts({links, model, algebra, nullptr}, algebra);
  const ExactSums sums = exactSums(links);
  const LayoutInput in{links, model, algebra, &sums};
  return labelsFitIn64(sums, nodeCount) ? solveSums<std::int64_t>(in, algebra)
                                        : solveSums<Int128>(in, algebra);
}

}  // namespace kestrane::solver
