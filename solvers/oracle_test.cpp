// Every class against the exact oracle: small chosen graphs and seeded random ones of up to 9
// nodes, generated networks and hand-made files alike, the 14 allowed classes and the 10 refused.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "decimal.h"
#include "exact_oracle.h"
#include "network_generator.h"
#include "path_algebra.h"
#include "random_source.h"
#include "route_solver.h"
#include "test_support.h"

namespace kestrane::solver::test {
namespace {

constexpr Operator kOperators[] = {Operator::Plus, Operator::Times, Operator::Minus, Operator::Divide};
constexpr Range kRanges[] = {Range::ZeroToOne, Range::OneToInfinity, Range::ZeroToInfinity};
constexpr Objective kObjectives[] = {Objective::Maximise, Objective::Minimise};

std::string className(Operator op, Objective obj)
{
    static const char* ops[] = {"", "plus", "times", "minus", "divide"};
    return std::string(ops[static_cast<int>(op)]) + (obj == Objective::Maximise ? " max" : " min");
}

std::int64_t arcMilli(const std::vector<OracleArc>& arcs, int from, int to)
{
    for (const OracleArc& a : arcs)
        if (a.from == from && a.to == to)
            return a.milli;
    ADD_FAILURE() << "no arc " << from << " -> " << to;
    return 0;
}

void expectPrinted(const ExactAlgebra& exact, const ExactValue& v, const std::string& printed)
{
    if (exact.additive()) {
        std::string want;
        appendMilli(want, v.milli);
        EXPECT_EQ(printed, want);
    } else {
        const double want = exact.toDouble(v);
        EXPECT_NEAR(std::stod(printed), want, 5e-6 * want) << printed;
    }
}

void expectCycleMatches(const RouteResult& r, const ExactAlgebra& exact, const std::vector<OracleArc>& arcs,
                        const OracleAnswer& oracle)
{
    ASSERT_EQ(r.verdict, Verdict::ImprovingCycle);
    const std::vector<RouteLine> lines = routeLines(r);
    ASSERT_GE(lines.size(), 2u);
    ExactValue round = exact.identity();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const RouteLine& line = lines[i];
        EXPECT_EQ(line.nextHop, lines[(i + 1) % lines.size()].node) << "the arcs must close a cycle";
        EXPECT_TRUE(oracle.reachable[static_cast<std::size_t>(line.node)]);
        const std::int64_t w = arcMilli(arcs, line.node, line.nextHop);
        round = exact.step(round, w);
        std::string want;
        if (exact.additive())
            appendMilli(want, w);
        else
            appendGeneral6(want, static_cast<double>(w) / 1000.0);
        EXPECT_EQ(line.value, want) << "a cycle line shows its link's value";
    }
    EXPECT_TRUE(exact.better(round, exact.identity())) << "the cycle must improve a path";
}

void expectTreeMatches(const RouteResult& r, int n, const ExactAlgebra& exact, const std::vector<OracleArc>& arcs,
                       const OracleAnswer& oracle)
{
    const std::vector<RouteLine> lines = routeLines(r);
    std::map<int, const RouteLine*> lineTo;
    std::map<int, int> depth{{1, 0}};
    for (const RouteLine& line : lines) {
        EXPECT_TRUE(lineTo.emplace(line.nextHop, &line).second) << "two lines lead to " << line.nextHop;
        ASSERT_TRUE(depth.count(line.node)) << "lines must come after the line of their node";
        depth[line.nextHop] = depth[line.node] + 1;
    }
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const int d0 = depth[lines[i - 1].nextHop], d1 = depth[lines[i].nextHop];
        EXPECT_TRUE(d0 < d1 || (d0 == d1 && lines[i - 1].nextHop < lines[i].nextHop)) << "line " << i;
    }
    bool missing = false;
    for (int v = 2; v <= n; ++v) {
        SCOPED_TRACE("node " + std::to_string(v));
        const auto& best = oracle.best[static_cast<std::size_t>(v)];
        missing = missing || !best;
        ASSERT_EQ(lineTo.count(v) == 1, best.has_value());
        if (!best)
            continue;
        std::vector<std::int64_t> weights;
        for (int at = v; at != 1; at = lineTo.at(at)->node) {
            ASSERT_LE(weights.size(), static_cast<std::size_t>(n));
            ASSERT_TRUE(lineTo.count(at));
            weights.insert(weights.begin(), arcMilli(arcs, lineTo.at(at)->node, at));
        }
        ExactValue value = exact.identity();
        for (const std::int64_t w : weights)
            value = exact.step(value, w);
        EXPECT_EQ(exact.compare(value, *best), 0) << "the branch is not a best path";
        expectPrinted(exact, value, lineTo.at(v)->value);
    }
    EXPECT_EQ(r.verdict, missing ? Verdict::Unreachable : Verdict::Solved);
}

void expectMatchesOracle(int n, const std::vector<Link>& links, Operator op, Objective obj)
{
    SCOPED_TRACE(className(op, obj));
    const ExactAlgebra exact(op, obj);
    const std::vector<OracleArc> arcs = oracleArcs(links, exact);
    const OracleAnswer oracle = solveByEnumeration(n, links, exact);
    const RouteResult r = solveRoutes(n, links, PathAlgebra(op, obj));

    bool anyImproving = false;
    for (const OracleArc& a : arcs)
        anyImproving = anyImproving || exact.improves(a.milli);
    EXPECT_EQ(r.labelCorrecting, anyImproving) << "the algorithm follows the arcs";
    if (oracle.improvingCycle)
        expectCycleMatches(r, exact, arcs, oracle);
    else
        expectTreeMatches(r, n, exact, arcs, oracle);
}

std::vector<Link> linksOf(const std::string& text, int n, Operator op)
{
    return parseGraph(text, "test.dat", n, op);
}

struct ChosenGraph {
    const char* name;
    int nodes;
    std::vector<GraphRow> rows;
    bool additiveOnly;  // has values that × and ÷ cannot take
};

const std::vector<ChosenGraph> kChosenGraphs = {
    {"detour beats the direct link", 3, {{1, 2, "0.900"}, {2, 3, "0.900"}, {1, 3, "0.500"}}, false},
    {"square with a diagonal", 4, {{1, 2, "2.000"}, {2, 3, "0.500"}, {3, 4, "3.000"}, {1, 4, "1.000"}, {2, 4, "0.250"}}, false},
    {"one-way links round a triangle", 3, {{1, 2, "1.500"}, {2, 3, "1.500"}, {3, 1, "0.500"}}, false},
    {"neutral links", 3, {{1, 2, "1.000"}, {2, 3, "1.000"}, {1, 3, "0.999"}}, false},
    {"equal branches", 4, {{1, 2, "0.500"}, {1, 3, "0.500"}, {2, 4, "0.500"}, {3, 4, "0.500"}}, false},
    {"links pointing at node 1", 4, {{2, 1, "2.000"}, {3, 1, "0.500"}, {4, 2, "4.000"}, {2, 3, "1.000"}}, false},
    {"two components", 5, {{1, 2, "0.500"}, {3, 4, "0.500"}, {4, 5, "2.000"}, {3, 5, "0.250"}}, false},
    {"complete on five nodes", 5,
     {{1, 2, "0.300"}, {1, 3, "2.500"}, {1, 4, "0.800"}, {1, 5, "1.200"}, {2, 3, "0.700"},
      {2, 4, "3.000"}, {2, 5, "0.100"}, {3, 4, "1.100"}, {3, 5, "0.950"}, {4, 5, "5.000"}}, false},
    {"negative and zero values", 4, {{1, 2, "-0.500"}, {2, 3, "1.000"}, {3, 4, "0.000"}, {1, 4, "2.000"}}, true},
};

TEST(Oracle, ChosenGraphsInEveryClass)
{
    for (const ChosenGraph& g : kChosenGraphs) {
        SCOPED_TRACE(g.name);
        for (const Operator op : kOperators) {
            if (g.additiveOnly && !isAdditive(op))
                continue;
            for (const Objective obj : kObjectives)
                expectMatchesOracle(g.nodes, linksOf(graphText(g.rows), g.nodes, op), op, obj);
        }
    }
}

TEST(Oracle, SeededRandomGraphsInAllTwentyFourClasses)
{
    int cases = 0;
    for (const Operator op : kOperators)
        for (const Range range : kRanges)
            for (const Objective obj : kObjectives) {
                const Problem problem{op, range, obj};
                SCOPED_TRACE(std::string(isAllowed(problem) ? "allowed " : "refused ") + "range " +
                             std::to_string(static_cast<int>(range)));
                for (std::uint64_t seed = 1; seed <= 10; ++seed) {
                    SCOPED_TRACE("seed " + std::to_string(seed));
                    RandomSource random(seed * 7919 + static_cast<std::uint64_t>(op) * 31 +
                                        static_cast<std::uint64_t>(range) * 3 + static_cast<std::uint64_t>(obj));
                    const int n = static_cast<int>(random.between(2, 9));
                    const int pairs = n * (n - 1) / 2;
                    const int l = static_cast<int>(random.between(n - 1, std::min(pairs, n + 5)));
                    expectMatchesOracle(n, linksOf(generateGraphText(n, l, range, random), n, op), op, obj);
                    expectMatchesOracle(n, linksOf(handMadeGraph(random, n, range, isAdditive(op)), n, op), op, obj);
                    cases += 2;
                }
            }
    EXPECT_EQ(cases, 480);
}

TEST(Oracle, DenseGraphs)
{
    for (const Operator op : kOperators)
        for (const Objective obj : kObjectives) {
            RandomSource random(static_cast<std::uint64_t>(op) * 10 + static_cast<std::uint64_t>(obj));
            const Range range = isAdditive(op) ? Range::OneToInfinity : Range::ZeroToOne;
            expectMatchesOracle(7, linksOf(generateGraphText(7, 21, range, random), 7, op), op, obj);
            expectMatchesOracle(8, linksOf(generateGraphText(8, 22, Range::ZeroToInfinity, random), 8, op), op, obj);
        }
}

}  // namespace
}  // namespace kestrane::solver::test
