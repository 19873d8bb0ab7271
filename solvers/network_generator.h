// SPDX-License-Identifier: GPL-3.0-or-later
// Random networks for a condition line: connected and simple with exactly N nodes and L links, a
// uniform random labelled spanning tree (a decoded Prüfer sequence) and L - (N - 1) further links
// drawn uniformly from the pairs not yet linked. Every link is written from its end nearer node 1
// in the tree's breadth-first order, so that one-way links keep every node reachable from node 1.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "solvers/graph_file.h"
#include "solvers/problem.h"
#include "solvers/random_source.h"

namespace kestrane::solver {

// The links of a uniform random labelled tree on nodes 1 to n.
std::vector<std::pair<int, int>> randomSpanningTree(int nodeCount, RandomSource& random);

// The value text "%.3f" for grid point j (1 to 1000) of a range: j / 1000 on 0 to 1, 1000 / j on 1
// to infinity, j / (1001 - j) on 0 to infinity.
std::string gridValueText(Range range, int j);

struct GeneratedNetwork {
  std::string text;  // the graph file
  LinkTable links;   // its links, with the values read back from their printed text
};

// The counts must satisfy N ≥ 1 and N - 1 ≤ L ≤ N(N - 1) / 2.
GeneratedNetwork generateNetwork(int nodeCount, int linkCount, Range range, RandomSource& random);
std::string generateGraphText(int nodeCount, int linkCount, Range range, RandomSource& random);

}  // namespace kestrane::solver
