// Label-correcting search in rounds (Bellman 1958, Ford 1956) for arcs of any cost. A round scans
// the arcs of every node whose label changed since its last scan (scanning the others would change
// nothing); the search stops after a round that changes nothing, at most N - 1 rounds when no improving cycle is reachable. A label still
// changing in round N proves a reachable cycle of negative cost: N predecessor steps back from it
// land on that cycle. O(N · M).
#pragma once

#include <algorithm>
#include <cstring>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "adjacency.h"
#include "labels.h"

namespace kestrane::solver {

namespace detail {

// Any cycle of predecessor links; with strict relaxation every such cycle has negative cost.
inline std::vector<std::int32_t> findPredecessorCycle(const std::vector<std::int32_t>& pred)
{
    std::vector<std::int32_t> visit(pred.size(), 0);  // 0 new, else the start that reached it
    for (std::int32_t start = 1; start < static_cast<std::int32_t>(pred.size()); ++start) {
        std::int32_t v = start;
        while (v != 0 && visit[static_cast<std::size_t>(v)] == 0) {
            visit[static_cast<std::size_t>(v)] = start;
            v = pred[static_cast<std::size_t>(v)];
        }
        if (v != 0 && visit[static_cast<std::size_t>(v)] == start)
            return {v};
    }
    return {};
}

}  // namespace detail

// Returns the nodes of an improving cycle in the direction of its arcs, starting at its lowest
// node, or nothing when the labels are final.
template <class Key>
std::vector<std::int32_t> bellmanFord(const Adjacency<Key>& g, int source, Labels<Key>& labels)
{
    const int n = g.nodeCount();
    labels.reset(n);
    Key* const dist = labels.dist.data();
    std::int32_t* const pred = labels.pred.data();
    const std::int32_t* const first = g.arcs->first.data();
    const std::int32_t* const target = g.arcs->target.data();
    const Key* const cost = g.cost.data();
    // A flag per node whose label changed since its arcs were last scanned. Rounds skip quiet
    // stretches eight flags at a time; marking stays a plain store.
    std::vector<std::uint8_t> changed(static_cast<std::size_t>(n) + 9, 0);
    std::uint8_t* const flag = changed.data();

    dist[source] = Key{};
    flag[source] = 1;
    std::int32_t lastRelaxed = 0;
    for (int round = 1; round <= n; ++round) {
        lastRelaxed = 0;
        for (std::int32_t u = 1; u <= n; ++u) {
            std::uint64_t eight;
            std::memcpy(&eight, flag + u, sizeof eight);
            if (eight == 0) {
                u += 7;
                continue;
            }
            if (!flag[u])
                continue;
            flag[u] = 0;
            const Key du = dist[u];
            for (std::int32_t a = first[u], end = first[u + 1]; a < end; ++a) {
                const std::int32_t v = target[a];
                const Key candidate = du + cost[a];
                if (candidate < dist[v]) {
                    dist[v] = candidate;
                    pred[v] = u;
                    flag[v] = 1;
                    lastRelaxed = v;
                }
            }
        }
        if (lastRelaxed == 0)
            return {};
    }

    std::int32_t onCycle = lastRelaxed;
    for (int i = 0; i < n && onCycle != 0; ++i)
        onCycle = pred[onCycle];
    if (onCycle == 0) {
        const auto found = detail::findPredecessorCycle(labels.pred);
        if (found.empty())
            throw std::logic_error("Bellman-Ford: a label changed in the last round but no cycle was found");
        onCycle = found.front();
    }
    std::vector<std::int32_t> cycle{onCycle};
    for (std::int32_t v = pred[onCycle]; v != onCycle; v = pred[v])
        cycle.push_back(v);
    std::reverse(cycle.begin(), cycle.end());
    std::rotate(cycle.begin(), std::min_element(cycle.begin(), cycle.end()), cycle.end());
    return cycle;
}

}  // namespace kestrane::solver
