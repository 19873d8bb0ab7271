// Compact adjacency arrays: the arcs leaving node u are arcs[first[u]] up to arcs[first[u + 1]],
// in the order they were given, each with its target, its cost and (beside it) its link.
#pragma once

#include <cstdint>
#include <vector>

#include "arc_model.h"

namespace kestrane::solver {

template <class Key>
struct Adjacency {
    struct Arc {
        std::int32_t to;
        Key cost;
    };
    int nodeCount = 0;
    std::vector<std::int32_t> first;  // nodeCount + 2 entries; node 0 has no arcs
    std::vector<Arc> arcs;
    std::vector<std::int32_t> arcLink;  // the link each arc comes from, kept out of the hot array
};

// `cost(link index)` gives the arc's key; both arcs of a link share it.
template <class Key, class CostOf>
Adjacency<Key> buildAdjacency(int nodeCount, const std::vector<ArcRef>& arcs, CostOf cost)
{
    Adjacency<Key> g;
    g.nodeCount = nodeCount;
    g.first.assign(static_cast<std::size_t>(nodeCount) + 2, 0);
    for (const ArcRef& a : arcs)
        ++g.first[static_cast<std::size_t>(a.from) + 1];
    for (std::size_t u = 1; u < g.first.size(); ++u)
        g.first[u] += g.first[u - 1];
    g.arcs.resize(arcs.size());
    g.arcLink.resize(arcs.size());
    std::vector<std::int32_t> fill(g.first.begin(), g.first.end() - 1);
    for (const ArcRef& a : arcs) {
        const auto slot = static_cast<std::size_t>(fill[static_cast<std::size_t>(a.from)]++);
        g.arcs[slot] = {a.to, cost(a.link)};
        g.arcLink[slot] = a.link;
    }
    return g;
}

}  // namespace kestrane::solver
