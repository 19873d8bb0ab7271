// Turns a search's predecessor links into route.dat lines: the best-path tree from node 1 in order
// of hop depth and then next-hop number, with each node's value recomputed along its branch; or
// the arcs of an improving cycle.
#pragma once

#include <cstdint>
#include <vector>

#include "arc_model.h"
#include "graph_file.h"
#include "labels.h"
#include "path_algebra.h"
#include "route_solver.h"

namespace kestrane::solver {

// Link values of ＋ and － as exact whole numbers of units of 10^-decimals.
struct ExactSums {
  int decimals = 3;
  std::vector<Int128> ofLink;
};

struct LayoutInput {
  const std::vector<Link>& links;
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
