// Label-setting search (Dijkstra 1959) for arcs whose costs are all at least 0: every node is
// settled once, in order of its cost, and a label changes only when a path is strictly cheaper.
// O((N + M) log N) with the 4-ary indexed heap.
#pragma once

#include "adjacency.h"
#include "indexed_heap.h"
#include "labels.h"

namespace kestrane::solver {

template <class Key>
void dijkstra(const Adjacency<Key>& g, int source, Labels<Key>& labels, IndexedHeap<Key>& heap) {
  labels.reset(g.nodeCount());
  heap.reset(g.nodeCount());
  Key* const dist = labels.dist.data();
  std::int32_t* const pred = labels.pred.data();
  const std::int32_t* const first = g.arcs->first.data();
  const std::int32_t* const target = g.arcs->target.data();
  const Key* const cost = g.cost.data();

  dist[source] = Key{};
  heap.pushOrDecrease(source, Key{});
  while (!heap.empty()) {
    const auto [u, du] = heap.popMin();
    for (std::int32_t a = first[u], end = first[u + 1]; a < end; ++a) {
      const std::int32_t v = target[a];
      const Key candidate = du + cost[a];
      if (candidate < dist[v]) {
        dist[v] = candidate;
        pred[v] = u;
        heap.pushOrDecrease(v, candidate);
      }
    }
  }
}

}  // namespace kestrane::solver
