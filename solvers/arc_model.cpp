// SPDX-License-Identifier: GPL-3.0-or-later
#include "solvers/arc_model.h"

#include "solvers/huge_pages.h"

namespace kestrane::solver {

namespace detail {

ArcPlan planArcs(int nodeCount, const LinkTable& links, const PathAlgebra& algebra) {
  ArcPlan plan;
  ArcModel& m = plan.model;
  m.nodeCount = nodeCount;
  m.first.assign(static_cast<std::size_t>(nodeCount) + 2, 0);
  for (std::size_t i = 0; i < links.size(); ++i) {
    const std::uint8_t kind = arcKind(links, i, algebra);
    m.anyImproving = m.anyImproving || (kind & ArcPlan::kImproving) != 0;
    ++m.first[static_cast<std::size_t>(links.a(i)) + 1];
    if (kind & ArcPlan::kTwoWay) ++m.first[static_cast<std::size_t>(links.b(i)) + 1];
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
