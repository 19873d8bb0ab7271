// SPDX-License-Identifier: GPL-3.0-or-later
#include "solvers/arc_model.h"

#include <cmath>

#include "solvers/huge_pages.h"

namespace kestrane::solver {

double sideValue(const LinkTable& links, std::size_t i, const PathAlgebra& algebra) {
  const ShortDecimal d = links.exact(i);
  if (algebra.additive()) return static_cast<double>(d.mantissa);  // only its sign counts
  const double value = links.value(i);
  if (value != 1.0 || (d.mantissa == 1 && d.exponent == 0)) return value;
  // A double of 1 from a mantissa of many digits: above 1 when the text's digits start with 1 and
  // go on (1.000…01), below when they are nines (0.999…9).
  std::int64_t m = d.mantissa;
  int digits = 0;
  for (; m >= 10; m /= 10) ++digits;
  const bool above = digits + d.exponent >= 0;
  return std::nextafter(1.0, above ? 2.0 : 0.0);
}

namespace detail {

ArcPlan planArcs(int nodeCount, const LinkTable& links, const PathAlgebra& algebra) {
  ArcPlan plan;
  ArcModel& m = plan.model;
  m.nodeCount = nodeCount;
  m.first.assign(static_cast<std::size_t>(nodeCount) + 2, 0);
  plan.kind.resize(links.size());
  for (std::size_t i = 0; i < links.size(); ++i) {
    const double w = sideValue(links, i, algebra);
    const bool twoWay = algebra.twoWay(w), improving = algebra.improves(w);
    plan.kind[i] = static_cast<std::uint8_t>((twoWay ? ArcPlan::kTwoWay : 0) |
                                             (improving ? ArcPlan::kImproving : 0));
    m.anyImproving = m.anyImproving || improving;
    ++m.first[static_cast<std::size_t>(links.a(i)) + 1];
    if (twoWay) ++m.first[static_cast<std::size_t>(links.b(i)) + 1];
  }
  for (std::size_t u = 1; u < m.first.size(); ++u) m.first[u] += m.first[u - 1];
  const auto arcs = static_cast<std::size_t>(m.first.back());
  resizeOnHugePages(m.target, arcs);
  resizeOnHugePages(m.link, arcs);
  plan.fill.assign(m.first.begin(), m.first.end() - 1);
  return plan;
}

}  // namespace detail

ArcModel buildArcs(int nodeCount, const LinkTable& links, const PathAlgebra& algebra) {
  std::vector<detail::NoValue> none;
  return buildArcs(nodeCount, links, algebra, none,
                   [](std::size_t, bool) { return detail::NoValue{}; });
}

}  // namespace kestrane::solver
