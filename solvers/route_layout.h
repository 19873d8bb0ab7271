// SPDX-License-Identifier: GPL-3.0-or-later
// Turns a search's predecessor links into route.dat lines: the best-path tree from node 1 in order
// of hop depth and then next-hop number, with each node's value recomputed along its branch; or
// the arcs of an improving cycle.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "solvers/arc_model.h"
#include "solvers/graph_file.h"
#include "solvers/labels.h"
#include "solvers/path_algebra.h"
#include "solvers/route_solver.h"

namespace kestrane::solver {

// Link values of ＋ and － as exact whole numbers of units of 10^-decimals, where decimals is the
// most any value has, and at least three.
class ExactSums {
 public:
  explicit ExactSums(const LinkTable& links);
  int decimals() const { return m_decimals; }
  Int128 units(std::size_t link) const {
    const ShortDecimal d = m_links.exact(link);
    const auto scale = static_cast<std::size_t>(d.exponent + m_decimals);
    if (scale >= kScales.size()) outOfBounds();
    return Int128{d.mantissa} * kScales[scale];
  }
  // The largest size of a link's units.
  Int128 largest() const { return m_largest; }

 private:
  // 10^k for every scale a value's units need: a value has at most kMaxSumDecimals decimals and
  // is below 10^kMaxSumDigits.
  static constexpr auto kScales = [] {
    std::array<Int128, kMaxSumDecimals + kMaxSumDigits + 1> p{};
    p[0] = 1;
    for (std::size_t k = 1; k < p.size(); ++k) p[k] = p[k - 1] * 10;
    return p;
  }();
  [[noreturn]] static void outOfBounds();

  const LinkTable& m_links;
  int m_decimals = 3;
  Int128 m_largest = 0;
};

struct LayoutInput {
  const LinkTable& links;
  const ArcModel& model;
  const PathAlgebra& algebra;
  const ExactSums* sums;  // for ＋ and －; nothing for × and ÷
};

// pred[v] is v's predecessor on its best path, 0 for node 1 and for nodes not reached. Throws
// InternalError when the links do not form a tree from node 1 (they hold a cycle, say): the walk
// takes O(N) steps and memory whatever they hold.
RouteResult layOutTree(const LayoutInput& in, const std::vector<std::int32_t>& pred);

// cycle lists the nodes in the direction of its arcs.
RouteResult layOutCycle(const LayoutInput& in, const std::vector<std::int32_t>& cycle);

}  // namespace kestrane::solver
