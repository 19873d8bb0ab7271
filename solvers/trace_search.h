// SPDX-License-Identifier: GPL-3.0-or-later
// The observer that writes a qos search as a trace: the kernels' settles, relaxations and rounds
// as they happen, then what the search ended in (the unreachable nodes or the improving cycle,
// and the verdict).
#pragma once

#include <cstdint>
#include <vector>

#include "solvers/adjacency.h"
#include "solvers/graph_file.h"
#include "solvers/labels.h"
#include "solvers/path_algebra.h"
#include "solvers/route_solver.h"
#include "solvers/trace_writer.h"

namespace kestrane::solver {

class TraceObserver {
 public:
  static constexpr bool kTraces = true;
  TraceObserver(TraceWriter& out, int nodeCount) : m_out(&out), m_nodeCount(nodeCount) {}

  template <class Key>
  void settle(std::int32_t node, const Key& cost, std::int32_t parent) {
    m_out->settle(node, cost, parent);
  }
  template <class Key>
  void relax(std::int32_t from, std::int32_t to, const Key& cost, bool better) {
    m_out->relax(from, to, cost, better);
  }
  void round(int k) { m_out->round(k); }

  // A search begins: the trace starts again. (Label setting under × and ÷ may hand over to label
  // correcting when its tree does not stand exactly; the trace is of the search that answers.)
  // `arcs`: a label-setting search relaxes each once, label correcting about as many at least.
  void begin(bool labelCorrecting, int decimals, std::size_t arcs) {
    m_out->reserve(arcs + 2 * static_cast<std::size_t>(m_nodeCount) + 4);
    m_out->begin(labelCorrecting ? "label-correcting" : "label-setting", decimals);
  }

  template <class Key>
  void finish(const Adjacency<Key>& g, const Labels<Key>& labels,
              const std::vector<std::int32_t>& cycle) {
    if (!cycle.empty()) {
      using Sum = std::conditional_t<std::is_floating_point_v<Key>, double, Int128>;
      Sum cost{};
      for (std::size_t i = 0; i < cycle.size(); ++i)
        cost += static_cast<Sum>(arcCost(g, cycle[i], cycle[(i + 1) % cycle.size()]));
      m_out->cycle(cycle, cost);
      m_out->done("False", "improving-cycle");
      return;
    }
    std::vector<std::int32_t> unreached;
    for (int v = 1; v <= g.nodeCount(); ++v)
      if (!labels.reached(v)) unreached.push_back(v);
    if (unreached.empty()) {
      m_out->done("tree", "solved");
      return;
    }
    m_out->unreachable(unreached);
    m_out->done("False", "unreachable");
  }

 private:
  template <class Key>
  static Key arcCost(const Adjacency<Key>& g, std::int32_t from, std::int32_t to) {
    const ArcModel& m = *g.arcs;
    for (auto a = m.first[static_cast<std::size_t>(from)];
         a < m.first[static_cast<std::size_t>(from) + 1]; ++a)
      if (m.target[static_cast<std::size_t>(a)] == to) return g.cost[static_cast<std::size_t>(a)];
    return Key{};
  }

  TraceWriter* m_out;
  int m_nodeCount;
};

// solveRoutes, telling its search to `trace` (defined beside solveRoutes, whose kernels it shares).
RouteResult solveRoutes(int nodeCount, const LinkTable& links, const PathAlgebra& algebra,
                        TraceWriter& trace);

}  // namespace kestrane::solver
