// Turns a search's predecessor links into route.dat lines: the best-path tree from node 1 in order
// of hop depth and then next-hop number, with each node's value recomputed along its branch; or
// the arcs of an improving cycle.
#pragma once

#include <cstdint>
#include <vector>

#include "arc_model.h"
#include "graph_file.h"
#include "path_algebra.h"
#include "route_solver.h"

namespace kestrane::solver {

struct LayoutInput {
    const std::vector<Link>& links;
    const ArcModel& model;
    const PathAlgebra& algebra;
    bool exactSums;  // every link has its value in thousandths
};

// pred[v] is v's predecessor on its best path, 0 for node 1 and for nodes not reached.
RouteResult layOutTree(const LayoutInput& in, const std::vector<std::int32_t>& pred);

// cycle lists the nodes in the direction of its arcs.
RouteResult layOutCycle(const LayoutInput& in, const std::vector<std::int32_t>& cycle);

}  // namespace kestrane::solver
