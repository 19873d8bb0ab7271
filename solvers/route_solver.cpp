#include "route_solver.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "adjacency.h"
#include "arc_model.h"
#include "bellman_ford.h"
#include "dijkstra.h"
#include "route_layout.h"

namespace kestrane::solver {

namespace {

constexpr int kSource = 1;

// Integer keys are exact while no label can leave int64: a label is the cost of a walk of at most
// N² arcs, even while Bellman-Ford goes round an improving cycle.
bool sumsFitInThousandths(int nodeCount, const std::vector<Link>& links)
{
    std::int64_t largest = 0;
    for (const Link& l : links) {
        if (!l.milli)
            return false;
        largest = std::max(largest, *l.milli < 0 ? -*l.milli : *l.milli);
    }
    const std::int64_t span = std::int64_t{nodeCount + 1} * (nodeCount + 1);
    return largest <= std::numeric_limits<std::int64_t>::max() / span;
}

template <class Key, class CostOf>
RouteResult solveWith(const LayoutInput& in, CostOf costOf)
{
    const Adjacency<Key> g = withCosts<Key>(in.model, costOf);
    Labels<Key> labels;
    RouteResult result;
    if (in.model.anyImproving) {
        const std::vector<std::int32_t> cycle = bellmanFord(g, kSource, labels);
        result = cycle.empty() ? layOutTree(in, labels.pred) : layOutCycle(in, cycle);
    } else {
        IndexedHeap<Key> heap;
        dijkstra(g, kSource, labels, heap);
        result = layOutTree(in, labels.pred);
    }
    result.labelCorrecting = in.model.anyImproving;
    return result;
}

}  // namespace

RouteResult solveRoutes(int nodeCount, const std::vector<Link>& links, const PathAlgebra& algebra)
{
    const ArcModel model = buildArcs(nodeCount, links, algebra);
    const bool exact = algebra.additive() && sumsFitInThousandths(nodeCount, links);
    const LayoutInput in{links, model, algebra, exact};
    if (exact)
        return solveWith<std::int64_t>(in, [&](std::int32_t i) {
            return algebra.costMilli(*links[static_cast<std::size_t>(i)].milli);
        });
    return solveWith<double>(in, [&](std::int32_t i) {
        const double w = links[static_cast<std::size_t>(i)].value;
        const double c = algebra.cost(w);
        return algebra.improves(w) ? c : std::max(c, 0.0);  // rounding must not make an arc improving
    });
}

}  // namespace kestrane::solver
