// SPDX-License-Identifier: GPL-3.0-or-later
// Every class against the exact oracle: small chosen graphs and seeded random ones of up to 9
// nodes, generated networks and hand-made files alike, the 14 allowed classes and the 10 refused.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "solvers/decimal.h"
#include "solvers/exact_oracle.h"
#include "solvers/network_generator.h"
#include "solvers/path_algebra.h"
#include "solvers/random_source.h"
#include "solvers/route_solver.h"
#include "solvers/test_support.h"

namespace kestrane::solver::test {
namespace {

// Solves each graph with both the solver and an exact enumeration, and requires the two to agree.
// The tests hand their graphs to expectMatchesOracle, which picks expectCycleMatches or
// expectTreeMatches by what the oracle found. Those two work the printed cycle or branches out
// again from the arcs' thousandths with ExactAlgebra, so the solver is judged by the worth of its
// paths and may choose any of several equal ones. Class names and graph names serve only to trace
// a failure.
std::string className(Operator op, Objective obj) {
  static const char* ops[] = {"", "plus", "times", "minus", "divide"};
  return std::string(ops[static_cast<int>(op)]) + (obj == Objective::Maximise ? " max" : " min");
}

// Takes the first arc that matches, and so counts on there being one arc at most from one node to
// another. A missing arc is recorded as a failure; the 0 returned after it only lets the caller go
// on.
std::int64_t arcMilli(const std::vector<OracleArc>& arcs, int from, int to) {
  for (const OracleArc& a : arcs)
    if (a.from == from && a.to == to) return a.milli;
  ADD_FAILURE() << "no arc " << from << " -> " << to;
  return 0;
}

// Sums are whole thousandths, so their text must match exactly. Products can have more digits than
// are printed: rounding to six significant digits moves a value by half a unit of the sixth at
// most, which is worst just above 1, where 0.000005 is 5e-6 of the value. Hence a tolerance
// relative to the exact value.
void expectPrinted(const ExactAlgebra& exact, const ExactValue& v, const std::string& printed) {
  if (exact.additive()) {
    std::string want;
    appendMilli(want, v.milli);
    EXPECT_EQ(printed, want);
  } else {
    const double want = exact.toDouble(v);
    EXPECT_NEAR(std::stod(printed), want, 5e-6 * want) << printed;
  }
}

void expectCycleMatches(const RouteResult& r, const ExactAlgebra& exact,
                        const std::vector<OracleArc>& arcs, const OracleAnswer& oracle) {
  ASSERT_EQ(r.verdict, Verdict::ImprovingCycle);
  const std::vector<RouteLine> lines = routeLines(r);
  ASSERT_GE(lines.size(), 2u);
  // round gathers the worth of one trip along the printed arcs, starting from the identity, the
  // value of a path that has gone nowhere.
  ExactValue round = exact.identity();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const RouteLine& line = lines[i];
    // The modulo pairs the last line with the first, so the last next hop must be the node the
    // cycle began with.
    EXPECT_EQ(line.nextHop, lines[(i + 1) % lines.size()].node) << "the arcs must close a cycle";
    // A cycle that no path can get to would improve no route, so it would not justify the verdict.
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
  // The trip must be strictly better than the identity. Under × maximised, 1.251 · 0.8 · 1 =
  // 1.0008 passes, while 1.25 · 0.8 · 1 = 1 only ties and fails.
  EXPECT_TRUE(exact.better(round, exact.identity())) << "the cycle must improve a path";
}

void expectTreeMatches(const RouteResult& r, int n, const ExactAlgebra& exact,
                       const std::vector<OracleArc>& arcs, const OracleAnswer& oracle) {
  const std::vector<RouteLine> lines = routeLines(r);
  // lineTo finds the line that leads to a node, and through it the node before. depth starts with
  // node 1 alone, and a line is accepted only if its own node is already there, so every branch
  // hangs from node 1.
  std::map<int, const RouteLine*> lineTo;
  std::map<int, int> depth{{1, 0}};
  for (const RouteLine& line : lines) {
    EXPECT_TRUE(lineTo.emplace(line.nextHop, &line).second) << "two lines lead to " << line.nextHop;
    ASSERT_TRUE(depth.count(line.node)) << "lines must come after the line of their node";
    depth[line.nextHop] = depth[line.node] + 1;
  }
  // Lines go by depth, then by the node they lead to: nodes 2 and 3 at depth 1 come before node 4
  // at depth 2. The comparison is strict, so equal neighbours fail too.
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const int d0 = depth[lines[i - 1].nextHop], d1 = depth[lines[i].nextHop];
    EXPECT_TRUE(d0 < d1 || (d0 == d1 && lines[i - 1].nextHop < lines[i].nextHop)) << "line " << i;
  }
  bool missing = false;
  for (int v = 2; v <= n; ++v) {
    SCOPED_TRACE("node " + std::to_string(v));
    const auto& best = oracle.best[static_cast<std::size_t>(v)];
    missing = missing || !best;
    // A node has a line exactly when the oracle has a best value for it. One without is noted in
    // missing, which decides the verdict expected at the end, and the remaining nodes are still
    // checked.
    ASSERT_EQ(lineTo.count(v) == 1, best.has_value());
    if (!best) continue;
    std::vector<std::int64_t> weights;
    // The climb from v to node 1 meets the arcs last first, so each weight goes in at the front
    // and the steps below run outward from node 1. The ASSERTs bound the climb to n steps and make
    // sure that lineTo.at finds its line instead of throwing.
    for (int at = v; at != 1; at = lineTo.at(at)->node) {
      ASSERT_LE(weights.size(), static_cast<std::size_t>(n));
      ASSERT_TRUE(lineTo.count(at));
      weights.insert(weights.begin(), arcMilli(arcs, lineTo.at(at)->node, at));
    }
    ExactValue value = exact.identity();
    for (const std::int64_t w : weights) value = exact.step(value, w);
    // Values are compared, not routes. In the graph "equal branches", node 4 may be reached
    // through 2 or through 3, and either must pass.
    EXPECT_EQ(exact.compare(value, *best), 0) << "the branch is not a best path";
    expectPrinted(exact, value, lineTo.at(v)->value);
  }
  EXPECT_EQ(r.verdict, missing ? Verdict::Unreachable : Verdict::Solved);
}

void expectMatchesOracle(int n, const LinkTable& links, Operator op, Objective obj) {
  SCOPED_TRACE(className(op, obj));
  const ExactAlgebra exact(op, obj);
  const std::vector<OracleArc> arcs = oracleArcs(links, exact);
  const OracleAnswer oracle = solveByEnumeration(n, links, exact);
  const RouteResult r = solveRoutes(n, links, PathAlgebra(op, obj));

  // A search that settles nodes for good relies on no arc making a path better. One such arc,
  // -0.500 under ＋ minimised for example, calls for label correcting, so the flag must be set
  // exactly when the arcs hold one.
  bool anyImproving = false;
  for (const OracleArc& a : arcs) anyImproving = anyImproving || exact.improves(a.milli);
  EXPECT_EQ(r.labelCorrecting, anyImproving) << "the algorithm follows the arcs";
  // An improvingCycle from the oracle obliges the solver to report a cycle. With cycleBettersOne
  // alone either answer may stand: a reported cycle is checked as a cycle, anything else as a
  // tree.
  if (oracle.improvingCycle || (oracle.cycleBettersOne && r.verdict == Verdict::ImprovingCycle))
    expectCycleMatches(r, exact, arcs, oracle);
  else
    expectTreeMatches(r, n, exact, arcs, oracle);
}

LinkTable linksOf(const std::string& text, int n, Operator op) {
  return parseGraph(text, "test.dat", n, op);
}

struct ChosenGraph {
  const char* name;
  int nodes;
  std::vector<GraphRow> rows;
  bool additiveOnly;  // has values that × and ÷ cannot take
};

// One graph tests different choices in different classes. In the first, the detour wins under ×
// maximised, as 0.900 · 0.900 = 0.81 beats 0.500, but loses under ＋ minimised, where 1.800 stands
// against 0.500.
const std::vector<ChosenGraph> kChosenGraphs = {
    {"detour beats the direct link", 3, {{1, 2, "0.900"}, {2, 3, "0.900"}, {1, 3, "0.500"}}, false},
    {"square with a diagonal",
     4,
     {{1, 2, "2.000"}, {2, 3, "0.500"}, {3, 4, "3.000"}, {1, 4, "1.000"}, {2, 4, "0.250"}},
     false},
    {"one-way links round a triangle",
     3,
     {{1, 2, "1.500"}, {2, 3, "1.500"}, {3, 1, "0.500"}},
     false},
    {"neutral links", 3, {{1, 2, "1.000"}, {2, 3, "1.000"}, {1, 3, "0.999"}}, false},
    {"equal branches",
     4,
     {{1, 2, "0.500"}, {1, 3, "0.500"}, {2, 4, "0.500"}, {3, 4, "0.500"}},
     false},
    {"links pointing at node 1",
     4,
     {{2, 1, "2.000"}, {3, 1, "0.500"}, {4, 2, "4.000"}, {2, 3, "1.000"}},
     false},
    {"two components",
     5,
     {{1, 2, "0.500"}, {3, 4, "0.500"}, {4, 5, "2.000"}, {3, 5, "0.250"}},
     false},
    {"complete on five nodes",
     5,
     {{1, 2, "0.300"},
      {1, 3, "2.500"},
      {1, 4, "0.800"},
      {1, 5, "1.200"},
      {2, 3, "0.700"},
      {2, 4, "3.000"},
      {2, 5, "0.100"},
      {3, 4, "1.100"},
      {3, 5, "0.950"},
      {4, 5, "5.000"}},
     false},
    {"negative and zero values",
     4,
     {{1, 2, "-0.500"}, {2, 3, "1.000"}, {3, 4, "0.000"}, {1, 4, "2.000"}},
     true},
};

TEST(Oracle, ChosenGraphsInEveryClass) {
  for (const ChosenGraph& g : kChosenGraphs) {
    SCOPED_TRACE(g.name);
    for (const Operator op : kOperators) {
      if (g.additiveOnly && !isAdditive(op)) continue;
      for (const Objective obj : kObjectives)
        expectMatchesOracle(g.nodes, linksOf(graphText(g.rows), g.nodes, op), op, obj);
    }
  }
}

// Cycles whose exact product is 1 leave a path equal: no improving cycle, and the answer is the
// tree, however the logarithms round. Beside them, cycles just above and just below 1. The same
// files under × maximised and ÷ minimised, which share their arcs and their best paths.
struct CycleCase {
  const char* name;
  int nodes;
  std::vector<GraphRow> rows;
  bool improving;  // the exact answer, which the oracle must give too
};

const std::vector<CycleCase> kExactCycles = {
    {"1.25 · 0.8 · 1 through node 1",
     3,
     {{1, 2, "1.250"}, {2, 3, "0.800"}, {3, 1, "1.000"}},
     false},
    {"2.5 · 0.4 beside a detour",
     5,
     {{2, 1, "0.400"}, {5, 4, "0.500"}, {2, 4, "1.250"}, {3, 5, "0.800"}, {3, 2, "2.000"}},
     false},
    {"1.6 · 0.625 · 1 off node 1",
     4,
     {{1, 2, "0.500"}, {2, 3, "1.600"}, {3, 4, "0.625"}, {4, 2, "1.000"}},
     false},
    {"1.25 · 0.5 · 0.8 · 2",
     5,
     {{1, 2, "0.900"}, {2, 3, "1.250"}, {3, 4, "0.500"}, {4, 5, "0.800"}, {5, 2, "2.000"}},
     false},
    {"2.5 · 0.5 · 0.8",
     4,
     {{1, 2, "0.700"}, {2, 3, "2.500"}, {3, 4, "0.500"}, {4, 2, "0.800"}},
     false},
    {"1.25 · 1.6 · 0.5",
     4,
     {{1, 2, "3.000"}, {2, 3, "1.250"}, {3, 4, "1.600"}, {4, 2, "0.500"}},
     false},
    {"0.5 · 2 · 0.5 · 2",
     5,
     {{1, 2, "1.000"}, {2, 3, "0.500"}, {3, 4, "2.000"}, {4, 5, "0.500"}, {5, 2, "2.000"}},
     false},
    {"1.25 · 0.8 twice over, sharing a node",
     5,
     {{1, 2, "1.250"},
      {2, 3, "0.800"},
      {3, 1, "1.000"},
      {3, 4, "1.250"},
      {4, 5, "0.800"},
      {5, 3, "1.000"}},
     false},
    {"1.251 · 0.8: just above 1", 3, {{1, 2, "1.251"}, {2, 3, "0.800"}, {3, 1, "1.000"}}, true},
    {"1.249 · 0.8: just below 1", 3, {{1, 2, "1.249"}, {2, 3, "0.800"}, {3, 1, "1.000"}}, false},
    {"1.002 · 0.999: just above 1",
     4,
     {{1, 2, "0.500"}, {2, 3, "1.002"}, {3, 4, "0.999"}, {4, 2, "1.000"}},
     true},
    {"1.001 · 0.999: just below 1",
     4,
     {{1, 2, "0.500"}, {2, 3, "1.001"}, {3, 4, "0.999"}, {4, 2, "1.000"}},
     false},
    {"1.25 · 0.5 · 0.8 · 2.001: just above 1",
     5,
     {{1, 2, "0.900"}, {2, 3, "1.250"}, {3, 4, "0.500"}, {4, 5, "0.800"}, {5, 2, "2.001"}},
     true},
    {"1.25 · 0.5 · 0.8 · 1.999: just below 1",
     5,
     {{1, 2, "0.900"}, {2, 3, "1.250"}, {3, 4, "0.500"}, {4, 5, "0.800"}, {5, 2, "1.999"}},
     false},
};

TEST(Oracle, CyclesOfProductOneAndJustBeside) {
  for (const CycleCase& c : kExactCycles) {
    SCOPED_TRACE(c.name);
    for (const auto& [op, obj] : {std::pair{Operator::Times, Objective::Maximise},
                                  std::pair{Operator::Divide, Objective::Minimise}}) {
      const LinkTable links = linksOf(graphText(c.rows), c.nodes, op);
      // The table's flag is held against the oracle before the solver runs, so that a wrong entry
      // in the table shows up as such and not as a solver failure.
      EXPECT_EQ(solveByEnumeration(c.nodes, links, ExactAlgebra(op, obj)).improvingCycle,
                c.improving)
          << "the table's answer";
      expectMatchesOracle(c.nodes, links, op, obj);
    }
  }
}

// 0 is a reliability: the worst value maximised, the best minimised, and a cycle through it takes
// every path round it to 0.
// Links of value 0 under × have their own rule and oracle, over walks: zero_test.cpp, whose table
// holds the graphs that were here.

TEST(Oracle, SeededRandomGraphsInAllTwentyFourClasses) {
  int cases = 0;
  forEachSeededSmallGraph([&](int n, const std::string& graph, const Problem& problem) {
    expectMatchesOracle(n, linksOf(graph, n, problem.op), problem.op, problem.objective);
    ++cases;
  });
  // The count is pinned so that the test cannot pass by visiting fewer graphs or classes than
  // intended, or none.
  EXPECT_EQ(cases, 480);
}

// Values whose products meet 1 exactly in many ways (2 · 0.5, 1.25 · 0.8, 1.6 · 0.625 · 1 …), so
// that ties between paths and cycles of product 1 abound, in every class of × and ÷.
TEST(Oracle, SeededGraphsFullOfExactTies) {
  const char* values[] = {"0.500", "2.000", "1.250", "0.800", "1.000", "0.400",
                          "2.500", "1.600", "0.625", "4.000", "0.250"};
  for (std::uint64_t seed = 1; seed <= 150; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    RandomSource random(seed);
    const int n = static_cast<int>(random.between(3, 8));
    // Neighbours u and u + 1 are always linked, so the graph hangs together if directions are
    // ignored. Other pairs are linked when the draw from 0 to 4 gives 0 or 1, two times in five.
    // The draws share one source, so adding or moving one changes the graphs of every seed.
    std::vector<GraphRow> rows;
    for (int u = 1; u <= n; ++u)
      for (int v = u + 1; v <= n; ++v)
        if (random.below(5) < 2 || v == u + 1) {
          // Turning about half the links round gives arcs that lead back towards node 1 as well as
          // away from it.
          const bool flip = random.below(2) == 1;
          rows.push_back({flip ? v : u, flip ? u : v, values[random.below(std::size(values))]});
        }
    for (const Operator op : {Operator::Times, Operator::Divide})
      for (const Objective obj : kObjectives)
        expectMatchesOracle(n, linksOf(graphText(rows), n, op), op, obj);
  }
}

TEST(Oracle, DenseGraphs) {
  for (const Operator op : kOperators)
    for (const Objective obj : kObjectives) {
      RandomSource random(static_cast<std::uint64_t>(op) * 10 + static_cast<std::uint64_t>(obj));
      const Range range = isAdditive(op) ? Range::OneToInfinity : Range::ZeroToOne;
      // 21 links on 7 nodes is every pair, 7 · 6 / 2, and the next graph has 22 of the 28 pairs on
      // 8 nodes. Both need more than half of the pairs their tree leaves free, so they also
      // exercise the generator's partial shuffle rather than its rejection loop.
      expectMatchesOracle(7, linksOf(generateGraphText(7, 21, range, random), 7, op), op, obj);
      expectMatchesOracle(
          8, linksOf(generateGraphText(8, 22, Range::ZeroToInfinity, random), 8, op), op, obj);
    }
}

}  // namespace
}  // namespace kestrane::solver::test
