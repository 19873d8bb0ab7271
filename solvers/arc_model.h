// The arcs a list of links gives under one path algebra, as compact adjacency arrays: A → B
// always, B → A only when the link worsens a path (always under ＋ and －), the directions the
// front end's node listing shows. The arcs leaving node u are target[first[u]] up to target[first[u
// + 1]], in the order of the links.
#pragma once

#include <cstdint>
#include <vector>

#include "graph_file.h"
#include "path_algebra.h"

namespace kestrane::solver {

struct ArcModel {
  int nodeCount = 0;
  std::vector<std::int32_t> first;   // nodeCount + 2 entries; node 0 has no arcs
  std::vector<std::int32_t> target;  // per arc
  std::vector<std::int32_t> link;    // per arc: the index of its link
  bool anyImproving = false;         // some arc makes a path better: label setting no longer holds

  std::size_t arcCount() const { return target.size(); }
};

// The link's value as a double on the same side of 1 as its exact decimal, which decides whether
// it improves a path under × and ÷ (1.00000000000000001 rounds to the double 1, yet improves).
double valueBesideOne(const Link& link);

ArcModel buildArcs(int nodeCount, const std::vector<Link>& links, const PathAlgebra& algebra);

}  // namespace kestrane::solver
