// SPDX-License-Identifier: GPL-3.0-or-later
// Best paths from node 1 under one path algebra: picks label setting or label correcting by the
// arcs actually built, and milli-unit integer keys where the sums are exact, then lays the result
// out as route.dat.
#pragma once

#include <string>
#include <vector>

#include "solvers/graph_file.h"
#include "solvers/path_algebra.h"

namespace kestrane::solver {

enum class Verdict { Solved, Unreachable, ImprovingCycle };

// route.dat as it is to be written: "False" first unless solved, then one line per node reached
// (next hop in columns 0-3, the node before it in columns 6-12, the best value from node 1 to the
// next hop from column 15), or for a cycle one line per arc with the arc's link value.
struct RouteResult {
  Verdict verdict = Verdict::Solved;
  std::string text;
  std::size_t lineCount = 0;     // route lines, the verdict line not counted
  bool labelCorrecting = false;  // Bellman-Ford ran, because some arc improves a path
  bool exactKeys = false;        // sums were kept as exact whole numbers
};

RouteResult solveRoutes(int nodeCount, const LinkTable& links, const PathAlgebra& algebra);

}  // namespace kestrane::solver
