#include "route_solver.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "adjacency.h"
#include "arc_model.h"
#include "bellman_ford.h"
#include "dijkstra.h"
#include "exact_products.h"
#include "route_layout.h"

namespace kestrane::solver {

namespace {

constexpr int kSource = 1;

ShortDecimal exactOf(const Link& l)
{
    return l.exact ? *l.exact : ShortDecimal{l.milli.value_or(0), -3};
}

// Sums are kept exactly, in units of 10^-decimals: the most decimals any value has, and at least
// three.
ExactSums exactSums(const std::vector<Link>& links)
{
    ExactSums s;
    for (const Link& l : links)
        s.decimals = std::max(s.decimals, decimalsOf(exactOf(l)));
    s.ofLink.reserve(links.size());
    for (const Link& l : links) {
        const ShortDecimal d = exactOf(l);
        Int128 units = d.mantissa;
        for (int k = d.exponent + s.decimals; k > 0 && units != 0; --k)
            units *= 10;
        s.ofLink.push_back(units);
    }
    return s;
}

// The file bounds every value (kMaxSumDecimals, kMaxSumDigits), so a label fits 128 bits many
// times over even along a walk of N² arcs, which is the longest a label can stand for; 64 bits do
// when the values are small enough.
bool labelsFitIn64(const ExactSums& s, int nodeCount)
{
    Int128 largest = 0;
    for (const Int128 units : s.ofLink)
        largest = std::max(largest, units < 0 ? -units : units);
    const Int128 span = Int128{nodeCount + 1} * (nodeCount + 1);
    return largest <= std::numeric_limits<std::int64_t>::max() / span;
}

// The cost of a link under × and ÷ from its exact decimal, ln(mantissa) + exponent · ln 10 with
// the sign of the algebra, and a bound on its rounding (the logarithm is faithful, the rest is
// rounded once per operation). A value of 0 makes the path's value 0: kZeroPathCost.
struct LogCost {
    double cost;
    double error;
};

LogCost logCost(const Link& l, const PathAlgebra& algebra)
{
    const ShortDecimal d = exactOf(l);
    const double sign = algebra.cost(2.0) < 0 ? -1.0 : 1.0;  // -1 where larger products are better
    if (d.mantissa == 0)
        return {sign * -kZeroPathCost, 0.0};
    if (d.mantissa == 1 && d.exponent == 0)
        return {0.0, 0.0};
    const double lnMantissa = std::log(static_cast<double>(d.mantissa));
    const double lnPower = static_cast<double>(d.exponent) * 2.302585092994045684;
    const double ln = lnMantissa + lnPower;
    const double error = (std::fabs(lnMantissa) + std::fabs(lnPower) + std::fabs(ln)) * 0x1p-50 + 0x1p-50;
    return {sign * ln == 0.0 ? 0.0 : sign * ln, error};
}

template <class Key>
RouteResult tree(const LayoutInput& in, const Labels<Key>& labels, const std::vector<std::int32_t>& cycle)
{
    RouteResult result = cycle.empty() ? layOutTree(in, labels.pred) : layOutCycle(in, cycle);
    result.labelCorrecting = in.model.anyImproving;
    return result;
}

template <class Key>
RouteResult solveSums(const LayoutInput& in, const PathAlgebra& algebra)
{
    const Adjacency<Key> g = withCosts<Key>(in.model, [&](std::int32_t i) {
        const Int128 u = in.sums->ofLink[static_cast<std::size_t>(i)];
        const Int128 gain = algebra.op() == Operator::Minus ? -u : u;
        return static_cast<Key>(algebra.maximises() ? -gain : gain);
    });
    Labels<Key> labels;
    std::vector<std::int32_t> cycle;
    if (in.model.anyImproving) {
        ExactKeyJudge<Key> judge(g);
        cycle = bellmanFord(g, kSource, labels, judge);
    } else {
        IndexedHeap<Key> heap;
        dijkstra(g, kSource, labels, heap);
    }
    return tree(in, labels, cycle);
}

RouteResult solveProducts(const LayoutInput& in, const PathAlgebra& algebra)
{
    const std::vector<Link>& links = in.links;
    std::vector<LogCost> linkCost;
    linkCost.reserve(links.size());
    for (const Link& l : links)
        linkCost.push_back(logCost(l, algebra));
    const Adjacency<double> g = withCosts<double>(in.model, [&](std::int32_t i) {
        const Link& l = links[static_cast<std::size_t>(i)];
        const double c = linkCost[static_cast<std::size_t>(i)].cost;
        return algebra.improves(valueBesideOne(l)) ? c : std::max(c, 0.0);  // rounding must not make an arc improving
    });
    Labels<double> labels;
    std::vector<std::int32_t> cycle;
    if (in.model.anyImproving) {
        std::vector<double> arcError(in.model.arcCount());
        for (std::size_t a = 0; a < arcError.size(); ++a)
            arcError[a] = linkCost[static_cast<std::size_t>(in.model.link[a])].error;
        const ExactProducts exact(links, algebra.cost(2.0) < 0);
        BoundedLogJudge judge(arcError, in.model.link, exact);
        cycle = bellmanFord(g, kSource, labels, judge);
    } else {
        IndexedHeap<double> heap;
        dijkstra(g, kSource, labels, heap);
    }
    return tree(in, labels, cycle);
}

}  // namespace

RouteResult solveRoutes(int nodeCount, const std::vector<Link>& links, const PathAlgebra& algebra)
{
    const ArcModel model = buildArcs(nodeCount, links, algebra);
    if (!algebra.additive())
        return solveProducts({links, model, algebra, nullptr}, algebra);
    const ExactSums sums = exactSums(links);
    const LayoutInput in{links, model, algebra, &sums};
    return labelsFitIn64(sums, nodeCount) ? solveSums<std::int64_t>(in, algebra) : solveSums<Int128>(in, algebra);
}

}  // namespace kestrane::solver
