// SPDX-License-Identifier: GPL-3.0-or-later
// Label-setting search (Dijkstra 1959) for arcs whose costs are all at least 0: every node is
// settled once, in order of its cost (the lower node number first among equal costs), and a label
// changes only when a path is strictly cheaper. O((N + M) log N) with the 4-ary heap, O(M + N B)
// with the radix heap (B the bits of a key); the same labels either way.
#pragma once

#include <cstddef>

#include "solvers/adjacency.h"
#include "solvers/indexed_heap.h"
#include "solvers/labels.h"
#include "solvers/radix_heap.h"
#include "solvers/trace_hooks.h"

namespace kestrane::solver {

// Both heaps, kept between searches so that a search at a size already seen allocates nothing.
template <class Key>
struct LabelSettingHeaps {
  IndexedHeap<Key> indexed;
  RadixHeap<Key> radix;
};

namespace detail {

template <bool kLargeNetwork = false, class Key, class Cost, class Heap, class Observer = NoTrace>
void labelSetting(const Adjacency<Key, Cost>& g, int source, Labels<Key>& labels, Heap& heap,
                  Observer observer = {}) {
  Key* const dist = labels.dist.data();
  std::int32_t* const pred = labels.pred.data();
  const std::int32_t* const first = g.arcs->first.data();
  const std::uint16_t* const target = g.arcs->target.data();
  const Cost* const cost = g.cost.data();

  typename Heap::Run run(heap);
  dist[source] = Key{};
  run.push(source, Key{});
  while (!run.empty()) {
    const auto [u, key] = run.popMin();
    if constexpr (Heap::kKeepsLoweredEntries)
      if (key != dist[u]) continue;  // an entry of a key lowered since
    const Key du = dist[u];          // the key, read back without decoding the heap's form of it
    if constexpr (Observer::kTraces) observer.settle(u, du, pred[u]);
    for (std::int32_t a = first[u], end = first[u + 1]; a < end; ++a) {
      const std::int32_t v = target[a];
      const Key candidate = du + cost[a];
      if constexpr (Observer::kTraces) observer.relax(u, v, candidate, candidate < dist[v]);
      if (candidate < dist[v]) {
        dist[v] = candidate;
        pred[v] = u;
        run.push(v, candidate);
        // On a large network v's arc range has left the cache by the time v is settled; asked
        // for now, it is there again by then. (Small networks stay in the cache, and the extra
        // instruction only costs there.)
        if constexpr (kLargeNetwork) __builtin_prefetch(first + v);
      }
    }
  }
}

}  // namespace detail

// The radix heap's pushes and pops cost a few instructions where the 4-ary heap's cost its depth,
// but it carries every lowered key to the end and sorts each key in several steps: measured on
// generated networks, it is the quicker from a thousand nodes on while they average no more than
// six links a node (a third less time at 9999 nodes and links), the 4-ary heap otherwise (half
// the time at 99 nodes and 300 links, a sixth less at 9999 nodes and 10^6 links).
inline bool radixHeapFits(int nodeCount, std::size_t arcCount) {
  return nodeCount >= 1000 && arcCount <= 12 * static_cast<std::size_t>(nodeCount);
}

template <class Key, class Cost, class Observer = NoTrace>
void dijkstra(const Adjacency<Key, Cost>& g, int source, Labels<Key>& labels,
              LabelSettingHeaps<Key>& heaps, Observer observer = {}) {
  labels.reset(g.nodeCount());
  if (radixHeapFits(g.nodeCount(), g.arcs->arcCount())) {
    heaps.radix.reset(Key{});
    detail::labelSetting<true>(g, source, labels, heaps.radix, observer);
  } else {
    heaps.indexed.reset(g.nodeCount());
    detail::labelSetting(g, source, labels, heaps.indexed, observer);
  }
}

}  // namespace kestrane::solver
