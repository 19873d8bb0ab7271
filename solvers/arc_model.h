// The arcs a list of links gives under one path algebra: A → B always, B → A only when the link
// worsens a path (always under ＋ and －), the directions the front end's node listing shows.
#pragma once

#include <cstdint>
#include <vector>

#include "graph_file.h"
#include "path_algebra.h"

namespace kestrane::solver {

struct ArcRef {
    std::int32_t from;
    std::int32_t to;
    std::int32_t link;  // index into the link list
};

struct ArcModel {
    std::vector<ArcRef> arcs;
    bool anyImproving = false;  // some arc makes a path better: label setting no longer holds
};

ArcModel buildArcs(const std::vector<Link>& links, const PathAlgebra& algebra);

}  // namespace kestrane::solver
