// SPDX-License-Identifier: GPL-3.0-or-later
#include "solvers/arc_model.h"

#include <algorithm>

#include "solvers/huge_pages.h"

namespace kestrane::solver {

// Sizes and indexes the arc arrays by a counting sort on the node an arc leaves, which keeps the
// arcs of a node in link order. planArcs counts in one pass over the links, turns the counts into
// starts, and hands back cursors for the pass that places the arcs. In compact form the same is
// done per node and high part, and compactLink reads the high part back from an arc's position.
void ArcLinks::plan(int nodeCount, std::size_t links, bool compact) {
  m_compact = compact;
  m_plain.clear();
  m_low.clear();
  m_highs = (links >> 16) + 1;
  m_highStart.assign(compact ? (static_cast<std::size_t>(nodeCount) + 1) * m_highs : 0, 0);
}

void ArcLinks::resize(const std::vector<std::int32_t>& first) {
  const auto arcs = static_cast<std::size_t>(first.back());
  if (!m_compact) {
    resizeOnHugePages(m_plain, arcs);
    return;
  }
  // The counts become the starts, node by node and high part by high part: a sorted array.
  for (std::size_t u = 0; u * m_highs < m_highStart.size(); ++u) {
    std::int32_t start = first[u];
    // With first[u] = 10, counts 3, 0, 2 become starts 10, 13, 13.
    for (std::size_t h = 0; h < m_highs; ++h) {
      const std::int32_t count = m_highStart[u * m_highs + h];
      m_highStart[u * m_highs + h] = start;
      start += count;
    }
  }
  resizeOnHugePages(m_low, arcs);
}

std::int32_t ArcLinks::compactLink(std::size_t a) const {
  // The last start at or before the arc is that of its run: empty runs start where the next does.
  const auto at =
      std::upper_bound(m_highStart.begin(), m_highStart.end(), static_cast<std::int32_t>(a)) -
      m_highStart.begin() - 1;
  // In that example arc 13 finds the last 13, the third entry of the node's row, so high is 2.
  const auto high = static_cast<std::size_t>(at) % m_highs;
  return static_cast<std::int32_t>((high << 16) | m_low[a]);
}

namespace detail {

ArcPlan planArcs(int nodeCount, const LinkTable& links, const PathAlgebra& algebra,
                 bool compactLinks) {
  ArcPlan plan;
  ArcModel& m = plan.model;
  m.nodeCount = nodeCount;
  // Node u is counted at u + 1, so the last node needs entry nodeCount + 1.
  m.first.assign(static_cast<std::size_t>(nodeCount) + 2, 0);
  m.link.plan(nodeCount, links.size(), compactLinks);
  for (std::size_t i = 0; i < links.size(); ++i) {
    const std::uint8_t kind = arcKind(links, i, algebra);
    m.anyImproving = m.anyImproving || (kind & ArcPlan::kImproving) != 0;
    ++m.first[static_cast<std::size_t>(links.a(i)) + 1];
    m.link.count(links.a(i), i);
    if (kind & ArcPlan::kTwoWay) {
      ++m.first[static_cast<std::size_t>(links.b(i)) + 1];
      m.link.count(links.b(i), i);
    }
  }
  // Two nodes with 2 and 3 arcs: 0, 0, 2, 3 becomes 0, 0, 2, 5.
  for (std::size_t u = 1; u < m.first.size(); ++u) m.first[u] += m.first[u - 1];
  const auto arcs = static_cast<std::size_t>(m.first.back());
  resizeOnHugePages(m.target, arcs);
  // Needs the finished sums: it reads the node starts and the arc total from first.
  m.link.resize(m.first);
  // A copy, because placing arcs advances the cursors while first must keep the starts.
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
