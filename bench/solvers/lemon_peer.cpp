// SPDX-License-Identifier: GPL-3.0-or-later
// LEMON's headers predate C++20 (std::allocator::construct): this unit is built as C++17.
#include <lemon/bellman_ford.h>
#include <lemon/dijkstra.h>
#include <lemon/path.h>
#include <lemon/static_graph.h>

#include <utility>

#include "peers.h"

namespace peers {

// Runs LEMON's Dijkstra and Bellman-Ford over one static graph and one cost map, both filled from
// a compressed arc list by the constructor. The two algorithm objects are built once and reused by
// later runs. Each run records which algorithm it used, and distances are then read from that one.
template <class Key>
struct Lemon<Key>::Impl {
  // The algorithm objects below refer to the graph and the costs, so these are declared first and
  // destroyed last.
  lemon::StaticDigraph graph;
  std::unique_ptr<lemon::StaticDigraph::ArcMap<Key>> cost;
  std::unique_ptr<lemon::Dijkstra<lemon::StaticDigraph, lemon::StaticDigraph::ArcMap<Key>>>
      dijkstra;
  std::unique_ptr<lemon::BellmanFord<lemon::StaticDigraph, lemon::StaticDigraph::ArcMap<Key>>>
      bellmanFord;
  bool lastWasDijkstra = true;
};

template <class Key>
Lemon<Key>::Lemon(const Arcs<Key>& arcs) : impl_(std::make_unique<Impl>()) {
  std::vector<std::pair<int, int>> list;
  // Going through the nodes in ascending order yields the arcs sorted by source, which
  // StaticDigraph::build requires.
  for (int u = 1; u <= arcs.n; ++u)
    for (auto a = (*arcs.first)[u]; a < (*arcs.first)[u + 1]; ++a)
      list.emplace_back(u, (*arcs.target)[static_cast<std::size_t>(a)]);
  impl_->graph.build(arcs.n + 1, list.begin(), list.end());
  impl_->cost = std::make_unique<lemon::StaticDigraph::ArcMap<Key>>(impl_->graph);
  // Arc ids follow the order of the list, so id i takes cost i.
  for (int i = 0; i < static_cast<int>(list.size()); ++i)
    (*impl_->cost)[impl_->graph.arcFromId(i)] = (*arcs.cost)[static_cast<std::size_t>(i)];
  impl_->dijkstra =
      std::make_unique<lemon::Dijkstra<lemon::StaticDigraph, lemon::StaticDigraph::ArcMap<Key>>>(
          impl_->graph, *impl_->cost);
  impl_->bellmanFord =
      std::make_unique<lemon::BellmanFord<lemon::StaticDigraph, lemon::StaticDigraph::ArcMap<Key>>>(
          impl_->graph, *impl_->cost);
}

// Defaulted here, where Impl is complete, because unique_ptr needs the full type to delete it.
template <class Key>
Lemon<Key>::~Lemon() = default;

template <class Key>
void Lemon<Key>::dijkstra(int source) {
  impl_->lastWasDijkstra = true;
  impl_->dijkstra->run(impl_->graph.node(source));
}

template <class Key>
bool Lemon<Key>::bellmanFord(int source) {
  impl_->lastWasDijkstra = false;
  auto& bf = *impl_->bellmanFord;
  bf.init();
  bf.addSource(impl_->graph.node(source));
  // checkedStart returns false when a negative cycle can be reached from the source.
  if (bf.checkedStart()) return true;
  // The query a caller makes to report the cycle.
  const lemon::Path<lemon::StaticDigraph> cycle = bf.negativeCycle();
  return cycle.length() == 0;
}

template <class Key>
double Lemon<Key>::dist(int v) const {
  const auto node = impl_->graph.node(v);
  // Unreached nodes give -1 under either algorithm.
  if (impl_->lastWasDijkstra)
    return impl_->dijkstra->reached(node) ? static_cast<double>(impl_->dijkstra->dist(node)) : -1;
  return impl_->bellmanFord->reached(node) ? static_cast<double>(impl_->bellmanFord->dist(node))
                                           : -1;
}

template class Lemon<std::int64_t>;
template class Lemon<double>;

}  // namespace peers
