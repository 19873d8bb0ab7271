#include "arc_model.h"

namespace kestrane::solver {

ArcModel buildArcs(const std::vector<Link>& links, const PathAlgebra& algebra)
{
    ArcModel model;
    model.arcs.reserve(links.size() * 2);
    for (std::size_t i = 0; i < links.size(); ++i) {
        const Link& l = links[i];
        const auto index = static_cast<std::int32_t>(i);
        model.arcs.push_back({l.a, l.b, index});
        if (algebra.twoWay(l.value))
            model.arcs.push_back({l.b, l.a, index});
        if (algebra.improves(l.value))
            model.anyImproving = true;
    }
    return model;
}

}  // namespace kestrane::solver
