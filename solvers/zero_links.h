// SPDX-License-Identifier: GPL-3.0-or-later
// Links of value 0 under ×. Values are over walks from node 1 and 0 absorbs: a walk that has
// passed a 0 is worth 0 whatever follows, so a cycle improves only the walks of non-zero value.
// The answer is the tree exactly when every node is reachable, none is unbounded, and every node
// other than node 1 can be reached from node 1 along kept arcs (u -> v with u's value, one step
// over it, exactly v's best; node 1's value the identity). It is found in three steps:
//   1. the nodes of non-zero value are solved as a problem without zeros: under × maximised the
//      links of value 0 left out (0 is the worst value); under × minimised the nodes that no walk
//      of value 0 reaches (0 is the best, and a walk to such a node passes only such nodes);
//   2. an improving cycle there makes its nodes unbounded: "False" with that cycle;
//   3. otherwise the nodes of value 0 hang from the tree by kept arcs (a link of value 0 from any
//      node, any link from a node of value 0 other than node 1); those that cannot, and the
//      unreachable ones, are left out of the tree, which then follows "False".
#pragma once

#include <cstdint>
#include <vector>

#include "solvers/arc_model.h"
#include "solvers/graph_file.h"
#include "solvers/path_algebra.h"

namespace kestrane::solver {

// Some link has the value 0 under ×.
bool hasZeroProduct(const LinkTable& links, const PathAlgebra& algebra);

// Step 1: the links of the problem without zeros.
LinkTable linksOfNonZeroValue(int nodeCount, const LinkTable& links, const PathAlgebra& algebra,
                              const ArcModel& arcs);

// Step 3: pred holds the tree of the nodes of non-zero value (0 for the others); the nodes of
// value 0 that kept arcs reach are hung from it.
void hangZeroNodes(const LinkTable& links, const ArcModel& arcs, std::vector<std::int32_t>& pred);

}  // namespace kestrane::solver
