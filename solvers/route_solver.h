// Best paths from node 1 under one path algebra: picks label setting or label correcting by the
// arcs actually built, and milli-unit integer keys where the sums are exact, then lays the result
// out as the lines of route.dat.
#pragma once

#include <string>
#include <vector>

#include "graph_file.h"
#include "path_algebra.h"

namespace kestrane::solver {

enum class Verdict { Solved, Unreachable, ImprovingCycle };

// One line of route.dat: the line's node, the next hop a packet at it moves to, and the text of
// the value shown beside it (the best value from node 1 to the next hop, or for a cycle the
// arc's link value).
struct RouteLine {
    int nextHop = 0;
    int node = 0;
    std::string value;
};

struct RouteResult {
    Verdict verdict = Verdict::Solved;
    std::vector<RouteLine> lines;
    bool labelCorrecting = false;  // Bellman-Ford ran, because some arc improves a path
    bool exactKeys = false;        // sums were kept in integer thousandths
};

RouteResult solveRoutes(int nodeCount, const std::vector<Link>& links, const PathAlgebra& algebra);

}  // namespace kestrane::solver
