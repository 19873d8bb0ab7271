#include "arc_model.h"

namespace kestrane::solver {

ArcModel buildArcs(int nodeCount, const std::vector<Link>& links, const PathAlgebra& algebra)
{
    ArcModel m;
    m.nodeCount = nodeCount;
    m.first.assign(static_cast<std::size_t>(nodeCount) + 2, 0);
    std::vector<std::uint8_t> twoWay(links.size());
    for (std::size_t i = 0; i < links.size(); ++i) {
        const Link& l = links[i];
        twoWay[i] = algebra.twoWay(l.value);
        m.anyImproving = m.anyImproving || algebra.improves(l.value);
        ++m.first[static_cast<std::size_t>(l.a) + 1];
        if (twoWay[i])
            ++m.first[static_cast<std::size_t>(l.b) + 1];
    }
    for (std::size_t u = 1; u < m.first.size(); ++u)
        m.first[u] += m.first[u - 1];
    const auto arcs = static_cast<std::size_t>(m.first.back());
    m.target.resize(arcs);
    m.link.resize(arcs);
    std::vector<std::int32_t> fill(m.first.begin(), m.first.end() - 1);
    auto put = [&](int from, int to, std::size_t i) {
        const auto slot = static_cast<std::size_t>(fill[static_cast<std::size_t>(from)]++);
        m.target[slot] = to;
        m.link[slot] = static_cast<std::int32_t>(i);
    };
    for (std::size_t i = 0; i < links.size(); ++i) {
        put(links[i].a, links[i].b, i);
        if (twoWay[i])
            put(links[i].b, links[i].a, i);
    }
    return m;
}

}  // namespace kestrane::solver
