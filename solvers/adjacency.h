// SPDX-License-Identifier: GPL-3.0-or-later
// An arc model with a cost on every arc, the input of the search kernels. A path's cost is the sum
// of its arcs' costs and smaller is better; `Key` is an exact integer or a double. `Cost`, the
// type of an arc's cost, is Key, or a narrower integer when every cost fits it (label setting
// then reads half the bytes an arc, and the arrays take half the memory).
#pragma once

#include <vector>

#include "solvers/arc_model.h"

namespace kestrane::solver {

template <class Key, class Cost = Key>
struct Adjacency {
  const ArcModel* arcs = nullptr;
  std::vector<Cost> cost;  // per arc
  int nodeCount() const { return arcs->nodeCount; }
};

// `costOf(link index)` gives an arc's cost; both arcs of a link share it.
template <class Key, class CostOf>
Adjacency<Key> withCosts(const ArcModel& arcs, CostOf costOf) {
  Adjacency<Key> g{&arcs, {}};
  g.cost.resize(arcs.arcCount());
  for (std::size_t a = 0; a < arcs.arcCount(); ++a) g.cost[a] = costOf(arcs.link[a]);
  return g;
}

}  // namespace kestrane::solver
