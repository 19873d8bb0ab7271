// SPDX-License-Identifier: GPL-3.0-or-later
#include "solvers/route_solver.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "solvers/adjacency.h"
#include "solvers/arc_model.h"
#include "solvers/bellman_ford.h"
#include "solvers/dijkstra.h"
#include "solvers/exact_products.h"
#include "solvers/route_layout.h"
#include "solvers/trace_search.h"
#include "solvers/zero_links.h"

namespace kestrane::solver {

namespace {

constexpr int kSource = 1;

// The file bounds every value (kMaxSumDecimals, kMaxSumDigits), so a label fits 128 bits many
// times over even along a walk of N² arcs, which is the longest a label can stand for; 64 bits do
// when the values are small enough.
bool labelsFitIn64(const ExactSums& s, int nodeCount) {
  const Int128 span = Int128{nodeCount + 1} * (nodeCount + 1);
  return s.largest() <= std::numeric_limits<std::int64_t>::max() / span;
}

// The cost of a link under × and ÷ from its exact decimal, ln(mantissa) + exponent · ln 10 with
// the sign of the algebra, and a bound on its rounding (the logarithm is faithful, the rest is
// rounded once per operation). A value of 0 makes the path's value 0: kZeroPathCost.
struct LogCost {
  double cost;
  double error;
};

// sign: -1 where larger products are better, else 1.
LogCost logCost(const ShortDecimal& d, double sign) {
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

// The arcs and their costs are laid out in one pass over the links. Costs narrower than Key
// only where no arc improves a path, since label setting alone reads them.
template <class Key, class Cost = Key, class Observer = NoTrace>
RouteResult solveSums(int nodeCount, const LinkTable& links, const PathAlgebra& algebra,
                      const ExactSums& sums, Observer observer = {}) {
  const bool negate = (algebra.op() == Operator::Minus) != algebra.maximises();
  Adjacency<Key, Cost> g;
  const ArcModel model = buildArcs(nodeCount, links, algebra, g.cost, [&](std::size_t i, bool) {
    const Int128 u = sums.units(i);
    return static_cast<Cost>(negate ? -u : u);
  });
  g.arcs = &model;
  const LayoutInput in{links, model, algebra, &sums};
  Labels<Key> labels;
  std::vector<std::int32_t> cycle;
  if constexpr (Observer::kTraces)
    observer.begin(in.model.anyImproving, sums.decimals(), model.arcCount());
  if (in.model.anyImproving) {
    if constexpr (std::is_same_v<Key, Cost>) {
      ExactKeyJudge<Key> judge(g);
      LabelCorrectingSpace space;
      cycle = bellmanFord(g, kSource, labels, judge, space, observer);
    } else {
      throw InternalError("narrow arc costs where an arc improves a path");
    }
  } else {
    LabelSettingHeaps<Key> heap;
    dijkstra(g, kSource, labels, heap, observer);
  }
  if constexpr (Observer::kTraces) observer.finish(g, labels, cycle);
  return tree(in, labels, cycle);
}

// Whether every arc's cost fits 32 bits and label setting can take them all: no link improves a
// path.
bool costsFitIn32(const LinkTable& links, const PathAlgebra& algebra, const ExactSums& sums) {
  if (sums.largest() > std::numeric_limits<std::int32_t>::max()) return false;
  for (std::size_t i = 0; i < links.size(); ++i)
    if (detail::stepSign(links.exact(i), algebra) > 0) return false;
  return true;
}

// Label setting decides by floating-point sums, which cannot tell paths apart that differ by less
// than their rounding (a value of 0.99999999999999999 against a path of 1). Its tree stands when
// no arc improves a label exactly; where one does, label correcting, which decides exactly, takes
// over. O(N + M), and exact products only for the arcs the rounding bounds cannot decide.
bool treeHolds(const Adjacency<double>& g, Labels<double>& labels, BoundedLogJudge& judge) {
  const int n = g.nodeCount();
  const auto size = static_cast<std::size_t>(n) + 1;
  const ArcModel& m = *g.arcs;
  SearchTree tree{std::vector<SearchTree::Node>(size, {-1, -1, 0, 0}),
                  std::vector<std::uint8_t>(size, 0)};
  for (std::size_t u = 1; u < size; ++u)
    for (auto a = static_cast<std::size_t>(m.first[u]);
         a < static_cast<std::size_t>(m.first[u + 1]); ++a)
      if (labels.pred[static_cast<std::size_t>(m.target[a])] == static_cast<std::int32_t>(u))
        tree.node[static_cast<std::size_t>(m.target[a])].predArc = static_cast<std::int32_t>(a);
  // Hop depths, and the nodes in order of them, so that each label's rounding bound follows its
  // predecessor's.
  tree.node[kSource].depth = 0;
  std::vector<std::int32_t> climb, byDepth{kSource};
  for (std::size_t v = 1; v < size; ++v) {
    if (labels.pred[v] == 0 || tree.node[v].depth >= 0) continue;
    for (auto u = static_cast<std::int32_t>(v); tree.node[static_cast<std::size_t>(u)].depth < 0;
         u = labels.pred[static_cast<std::size_t>(u)]) {
      if (u == 0 || climb.size() > size) return false;  // no tree: label correcting will say why
      climb.push_back(u);
    }
    for (; !climb.empty(); climb.pop_back()) {
      const auto x = static_cast<std::size_t>(climb.back());
      tree.node[x].depth = tree.node[static_cast<std::size_t>(labels.pred[x])].depth + 1;
    }
  }
  std::vector<std::int32_t> count(size + 1, 0);
  for (std::size_t v = 1; v < size; ++v)
    if (tree.node[v].depth >= 0) ++count[static_cast<std::size_t>(tree.node[v].depth)];
  for (std::size_t d = 1; d < count.size(); ++d) count[d] += count[d - 1];
  byDepth.assign(static_cast<std::size_t>(count.back()), 0);
  for (std::size_t v = size; v-- > 1;)
    if (tree.node[v].depth >= 0)
      byDepth[static_cast<std::size_t>(--count[static_cast<std::size_t>(tree.node[v].depth)])] =
          static_cast<std::int32_t>(v);

  judge.reset(n);
  for (const std::int32_t v : byDepth) {
    tree.inTree[static_cast<std::size_t>(v)] = 1;
    if (v != kSource)
      judge.labelled(v, labels.pred[static_cast<std::size_t>(v)],
                     tree.node[static_cast<std::size_t>(v)].predArc,
                     labels.dist[static_cast<std::size_t>(v)]);
  }
  // Whether an arc improves does not depend on the order they are asked in: in node order, the
  // arcs are read as they lie.
  for (std::int32_t u = 1; u <= n; ++u) {
    if (!tree.inTree[static_cast<std::size_t>(u)]) continue;
    for (std::int32_t a = m.first[static_cast<std::size_t>(u)];
         a < m.first[static_cast<std::size_t>(u) + 1]; ++a) {
      const std::int32_t v = m.target[static_cast<std::size_t>(a)];
      if (tree.node[static_cast<std::size_t>(v)].predArc != a &&
          judge.improves(
              labels, tree, u, a, v,
              labels.dist[static_cast<std::size_t>(u)] + g.cost[static_cast<std::size_t>(a)]))
        return false;
    }
  }
  return true;
}

// A search under × or ÷: the arcs it ran on, the labels and predecessors, and the improving
// cycle it found, if any.
struct ProductSearch {
  ArcModel model;
  Labels<double> labels;
  std::vector<std::int32_t> cycle;
};

// Costs of doubles take 16 bytes a link where sums mostly take 8: the arcs' links kept compact
// hold a graph file of 10^6 links within 40 bytes a link at the peak, and few of them are read
// (the tree's arcs, and near ties). A trace reads one at every step.
template <class Observer>
constexpr bool kCompactLinks = !Observer::kTraces;

template <class Observer>
ProductSearch searchProducts(int nodeCount, const LinkTable& links, const PathAlgebra& algebra,
                             Observer observer) {
  const bool largerIsBetter = algebra.cost(2.0) < 0;
  const double sign = largerIsBetter ? -1.0 : 1.0;
  // Each link's rounding bound is worked out again when the judge asks for it; only the largest
  // is kept.
  float errorCeiling = 0.0f;
  Adjacency<double> g;
  ProductSearch s;
  s.model = buildArcs(
      nodeCount, links, algebra, g.cost,
      [&](std::size_t i, bool improving) {
        const LogCost c = logCost(links.exact(i), sign);
        errorCeiling = std::max(errorCeiling, floatBound(c.error));
        // Rounding must not make an arc improving.
        return improving ? c.cost : std::max(c.cost, 0.0);
      },
      kCompactLinks<Observer>);
  g.arcs = &s.model;
  const ExactProducts exact(links, largerIsBetter);
  const LinkErrorOf errorOf = [&links, sign](std::int32_t i) {
    return floatBound(logCost(links.exact(static_cast<std::size_t>(i)), sign).error);
  };
  BoundedLogJudge judge(errorOf, errorCeiling, s.model.link, exact);
  bool labelSetting = !s.model.anyImproving;
  if (labelSetting) {
    if constexpr (Observer::kTraces) observer.begin(false, 0, s.model.arcCount());
    LabelSettingHeaps<double> heap;
    dijkstra(g, kSource, s.labels, heap, observer);
    labelSetting = treeHolds(g, s.labels, judge);
  }
  if (!labelSetting) {
    if constexpr (Observer::kTraces) observer.begin(true, 0, s.model.arcCount());
    LabelCorrectingSpace space;
    s.cycle = bellmanFord(g, kSource, s.labels, judge, space, observer);
  }
  if constexpr (Observer::kTraces) observer.finish(g, s.labels, s.cycle);
  return s;
}

// Links of value 0 under ×: the nodes of non-zero value are solved without them, and the others
// hang from that tree by kept arcs (zero_links.h).
template <class Observer>
RouteResult solveWithZeros(int nodeCount, const LinkTable& links, const PathAlgebra& algebra,
                           Observer observer) {
  const ArcModel arcs = buildArcs(nodeCount, links, algebra);
  const LinkTable nonZero = linksOfNonZeroValue(nodeCount, links, algebra, arcs);
  ProductSearch s = searchProducts(nodeCount, nonZero, algebra, observer);
  const LayoutInput in{links, arcs, algebra, nullptr};
  if (!s.cycle.empty()) return tree(in, s.labels, s.cycle);
  hangZeroNodes(links, arcs, s.labels.pred);
  return tree(in, s.labels, s.cycle);
}

template <class Observer = NoTrace>
RouteResult solveProducts(int nodeCount, const LinkTable& links, const PathAlgebra& algebra,
                          Observer observer = {}) {
  if (hasZeroProduct(links, algebra)) return solveWithZeros(nodeCount, links, algebra, observer);
  const ProductSearch s = searchProducts(nodeCount, links, algebra, observer);
  return tree(LayoutInput{links, s.model, algebra, nullptr}, s.labels, s.cycle);
}

}  // namespace

RouteResult solveRoutes(int nodeCount, const LinkTable& links, const PathAlgebra& algebra) {
  if (!algebra.additive()) return solveProducts(nodeCount, links, algebra);
  const ExactSums sums(links);
  if (!labelsFitIn64(sums, nodeCount)) return solveSums<Int128>(nodeCount, links, algebra, sums);
  if (costsFitIn32(links, algebra, sums))
    return solveSums<std::int64_t, std::int32_t>(nodeCount, links, algebra, sums);
  return solveSums<std::int64_t>(nodeCount, links, algebra, sums);
}

RouteResult solveRoutes(int nodeCount, const LinkTable& links, const PathAlgebra& algebra,
                        TraceWriter& trace) {
  const TraceObserver observer(trace, nodeCount);
  if (!algebra.additive()) return solveProducts(nodeCount, links, algebra, observer);
  const ExactSums sums(links);
  return labelsFitIn64(sums, nodeCount)
             ? solveSums<std::int64_t>(nodeCount, links, algebra, sums, observer)
             : solveSums<Int128>(nodeCount, links, algebra, sums, observer);
}

}  // namespace kestrane::solver
