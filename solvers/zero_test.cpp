// SPDX-License-Identifier: GPL-3.0-or-later
// Links of value 0 under ×: one answer, decided by the rule of zero_links.h in the solver and in
// the checker alike, against an exact oracle of its own that works over walks as states (node,
// whether a 0 has been passed) and over the simple paths and cycles of the links of non-zero value.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "solvers/exact_oracle.h"
#include "solvers/graph_file.h"
#include "solvers/path_algebra.h"
#include "solvers/random_source.h"
#include "solvers/route_check.h"
#include "solvers/route_file.h"
#include "solvers/route_solver.h"
#include "solvers/test_support.h"

namespace kestrane::solver::test {
namespace {

enum class Answer { Tree, FalseTree, Cycle };

struct WalkOracle {
  Answer answer = Answer::Tree;
  std::vector<std::optional<ExactValue>> best;  // over all walks, when attained
  std::vector<bool> zeroWalk, nonZeroWalk, kept;
};

// Every simple path from `from` over the arcs `use` allows, each handed to `visit` with its nodes.
void simplePaths(int n, const std::vector<OracleArc>& arcs, int from,
                 const std::function<bool(const OracleArc&)>& use,
                 const std::function<void(const std::vector<const OracleArc*>&)>& visit) {
  std::vector<const OracleArc*> path;
  std::vector<bool> on(static_cast<std::size_t>(n) + 1, false);
  std::function<void(int)> go = [&](int u) {
    on[static_cast<std::size_t>(u)] = true;
    for (const OracleArc& a : arcs) {
      if (a.from != u || !use(a)) continue;
      path.push_back(&a);
      visit(path);
      if (!on[static_cast<std::size_t>(a.to)]) go(a.to);
      path.pop_back();
    }
    on[static_cast<std::size_t>(u)] = false;
  };
  go(from);
}

// Walks as states (node, a 0 passed): a fixed point over the arcs.
void walkStates(std::size_t size, const std::vector<OracleArc>& arcs, WalkOracle& o) {
  o.zeroWalk.assign(size, false);
  o.nonZeroWalk.assign(size, false);
  o.nonZeroWalk[1] = true;
  for (bool changed = true; changed;) {
    changed = false;
    for (const OracleArc& a : arcs)
      for (const bool z : {false, true}) {
        const auto u = static_cast<std::size_t>(a.from), v = static_cast<std::size_t>(a.to);
        if (!(z ? o.zeroWalk[u] : o.nonZeroWalk[u])) continue;
        std::vector<bool>& into = (z || a.milli == 0) ? o.zeroWalk : o.nonZeroWalk;
        if (!into[v]) into[v] = changed = true;
      }
  }
}

WalkOracle solveOverWalks(int n, const std::vector<OracleArc>& arcs, const ExactAlgebra& exact,
                          bool maximise) {
  const auto size = static_cast<std::size_t>(n) + 1;
  WalkOracle o;
  walkStates(size, arcs, o);
  // Non-zero values: the best simple path; unbounded behind an improving simple cycle.
  const auto nonZero = [](const OracleArc& a) { return a.milli != 0; };
  std::vector<std::optional<ExactValue>> simple(size);
  std::vector<bool> unbounded(size, false);
  simplePaths(n, arcs, 1, nonZero, [&](const std::vector<const OracleArc*>& p) {
    ExactValue v = exact.identity();
    for (const OracleArc* a : p) v = exact.step(v, a->milli);
    auto& b = simple[static_cast<std::size_t>(p.back()->to)];
    if (!b || exact.better(v, *b)) b = v;
  });
  for (int s = 1; s <= n; ++s) {
    if (!o.nonZeroWalk[static_cast<std::size_t>(s)]) continue;
    simplePaths(n, arcs, s, nonZero, [&](const std::vector<const OracleArc*>& p) {
      if (p.back()->to != s) return;
      ExactValue v = exact.identity();
      for (const OracleArc* a : p) v = exact.step(v, a->milli);
      if (!exact.better(v, exact.identity())) return;
      unbounded[static_cast<std::size_t>(s)] = true;
      simplePaths(n, arcs, s, nonZero, [&](const std::vector<const OracleArc*>& q) {
        unbounded[static_cast<std::size_t>(q.back()->to)] = true;
      });
    });
  }
  o.best.assign(size, std::nullopt);
  bool anyUnbounded = false;
  for (std::size_t v = 1; v < size; ++v) {
    const ExactValue zero = exact.step(exact.identity(), 0);
    const bool nonZeroCounts = o.nonZeroWalk[v] && (maximise || !o.zeroWalk[v]);
    if (nonZeroCounts && unbounded[v])
      anyUnbounded = true;
    else if (nonZeroCounts)
      o.best[v] = v == 1 && !simple[v] ? exact.identity() : *simple[v];
    else if (o.zeroWalk[v])
      o.best[v] = zero;
    if (v == 1 && nonZeroCounts && !unbounded[v] && simple[v] &&
        !exact.better(*simple[v], exact.identity()))
      o.best[v] = exact.identity();
  }
  if (anyUnbounded) {
    o.answer = Answer::Cycle;
    return o;
  }
  // Kept arcs from node 1, its value the identity.
  o.kept.assign(size, false);
  o.kept[1] = true;
  for (bool changed = true; changed;) {
    changed = false;
    for (const OracleArc& a : arcs) {
      const auto u = static_cast<std::size_t>(a.from), v = static_cast<std::size_t>(a.to);
      if (!o.kept[u] || o.kept[v] || !o.best[v]) continue;
      const ExactValue from = u == 1 ? exact.identity() : *o.best[u];
      if (exact.compare(exact.step(from, a.milli), *o.best[v]) == 0) o.kept[v] = changed = true;
    }
  }
  for (std::size_t v = 2; v < size; ++v)
    if (!o.kept[v]) o.answer = Answer::FalseTree;
  return o;
}

std::string describe(const RouteCheck& r) {
  std::string text = r.summary;
  for (const RouteFault& f : r.faults) text += "\n  " + f.detail;
  return text;
}

// The solver's answer is the oracle's, the checker takes it, and refuses the other verdict.
void expectOneAnswer(int n, const std::string& graph, Objective objective) {
  const Problem problem{Operator::Times, Range::ZeroToInfinity, objective};
  SCOPED_TRACE(conditionText(n, 0, problem) + "\n" + graph);
  const LinkTable links = parseGraph(graph, "graph.dat", n, Operator::Times);
  const ExactAlgebra exact(Operator::Times, objective);
  const std::vector<OracleArc> arcs = oracleArcs(links, exact);
  const WalkOracle o = solveOverWalks(n, arcs, exact, objective == Objective::Maximise);
  const RouteResult r = solveRoutes(n, links, PathAlgebra(Operator::Times, objective));
  const std::string condition = conditionText(n, static_cast<int>(links.size()), problem);
  const RouteCheck check = checkRoutes({condition, graph, "graph.dat", r.text});
  EXPECT_TRUE(check.correct) << r.text << describe(check);
  const std::vector<RouteLine> lines = routeLines(r);
  if (o.answer == Answer::Cycle) {
    EXPECT_EQ(r.verdict, Verdict::ImprovingCycle) << r.text;
    for (const RouteLine& l : lines)
      EXPECT_TRUE(objective == Objective::Maximise ? o.nonZeroWalk[static_cast<std::size_t>(l.node)]
                                                   : !o.zeroWalk[static_cast<std::size_t>(l.node)])
          << "a cycle that no walk of non-zero value improves: " << r.text;
    return;
  }
  EXPECT_EQ(r.verdict, o.answer == Answer::Tree ? Verdict::Solved : Verdict::Unreachable) << r.text;
  std::vector<bool> listed(static_cast<std::size_t>(n) + 1, false);
  for (const RouteLine& l : lines) listed[static_cast<std::size_t>(l.nextHop)] = true;
  for (int v = 2; v <= n; ++v)
    EXPECT_EQ(listed[static_cast<std::size_t>(v)], o.kept[static_cast<std::size_t>(v)])
        << "node " << v << ": " << r.text;
  // The other verdict is refused.
  const std::string body = o.answer == Answer::Tree ? r.text : r.text.substr(7);
  const std::string other = o.answer == Answer::Tree ? "False\r\n" + body : body;
  EXPECT_FALSE(checkRoutes({condition, graph, "graph.dat", other}).correct) << other;
  // And so is "False" with any simple cycle of the arcs.
  for (int s = 1; s <= n; ++s)
    simplePaths(
        n, arcs, s, [](const OracleArc&) { return true; },
        [&](const std::vector<const OracleArc*>& p) {
          if (p.back()->to != s || p.size() < 2) return;
          std::string cycle = "False\r\n";
          for (const OracleArc* a : p) {
            std::string value;
            appendGeneral6(value, static_cast<double>(a->milli) / 1000.0);
            cycle += graphText({{a->to, a->from, value.c_str()}});
          }
          EXPECT_FALSE(checkRoutes({condition, graph, "graph.dat", cycle}).correct) << cycle;
        });
}

// Zeros before, on and after cycles of product below, at and above 1, under both objectives, and
// node 1 on a cycle through a zero; and the answers once found inconsistent.
TEST(ZeroUnderTimes, OneAnswerByTheRule) {
  struct Cycle {
    const char* name;
    const char* w[3];  // 2 -> 3 -> 4 -> 2
  };
  const Cycle cycles[] = {{"below 1", {"0.5", "0.5", "0.5"}},
                          {"at 1", {"1.25", "0.8", "1"}},
                          {"above 1", {"2", "2", "0.5"}}};
  for (const Cycle& c : cycles)
    for (int zeroAt = -1; zeroAt < 3; ++zeroAt) {  // -1 none, 0 before, 1 on, 2 after
      SCOPED_TRACE(std::string(c.name) + ", zero " + std::to_string(zeroAt));
      std::vector<GraphRow> rows = {{1, 2, zeroAt == 0 ? "0" : "0.9"},  {2, 3, c.w[0]},
                                    {3, 4, zeroAt == 1 ? "0" : c.w[1]}, {4, 2, c.w[2]},
                                    {4, 5, zeroAt == 2 ? "0" : "0.7"},  {1, 3, "0.6"}};
      for (const Objective objective : kObjectives) expectOneAnswer(5, graphText(rows), objective);
    }
  const std::vector<std::pair<int, std::string>> graphs = {
      // node 1 on a cycle through a zero
      {4, graphText({{1, 2, "0.5"}, {2, 3, "0"}, {3, 1, "0.8"}, {1, 4, "0.8"}})},
      {4, graphText({{1, 2, "0.5"}, {2, 3, "0"}, {3, 1, "0.8"}, {1, 4, "0"}})},
      // 0 at node 2 only over a walk back through node 2
      {4, graphText({{1, 2, "0.5"}, {2, 3, "0"}, {3, 4, "0.5"}, {4, 2, "0.5"}})},
      {4, graphText({{1, 2, "0"}, {2, 3, "0.5"}, {3, 4, "0.5"}, {4, 2, "0.5"}})},
      {4, graphText({{1, 2, "0"}, {2, 3, "2"}, {3, 4, "2"}, {4, 2, "2"}})},
      {5, graphText({{1, 2, "0"},
                     {1, 3, "0.9"},
                     {3, 2, "0.9"},
                     {2, 4, "0.5"},
                     {4, 5, "0.5"},
                     {5, 2, "0.5"}})},
      // the network once answered "False" with the cycle 4 -> 8 -> 5 -> 4, to thousandths
      {8, graphText({{8, 5, "0.305"},
                     {4, 8, "0.26"},
                     {2, 6, "0.765"},
                     {3, 8, "0.4"},
                     {1, 3, "0.9"},
                     {5, 4, "0.4"},
                     {7, 4, "0.333"},
                     {3, 5, "0.648"},
                     {1, 7, "0.73"},
                     {1, 2, "0"},
                     {6, 5, "0.949"}})},
  };
  for (const auto& [n, graph] : graphs)
    for (const Objective objective : kObjectives) expectOneAnswer(n, graph, objective);
}

// Graphs of the simple-path oracle's days: a zero on the way, zero or a detour, cycles through a
// zero and behind one, a zero cycle whose node has a zero path besides.
TEST(ZeroUnderTimes, ChosenGraphs) {
  const std::vector<std::pair<int, std::vector<GraphRow>>> graphs = {
      {4, {{1, 2, "0.000"}, {2, 3, "2.000"}, {1, 3, "0.500"}, {3, 4, "0.000"}}},
      {4, {{1, 2, "0.000"}, {1, 3, "0.300"}, {3, 2, "0.200"}, {2, 4, "1.500"}}},
      {4, {{1, 2, "2.000"}, {2, 3, "0.000"}, {3, 4, "1.000"}, {4, 2, "3.000"}}},
      {4, {{1, 2, "0.000"}, {2, 3, "1.600"}, {2, 4, "0.000"}, {4, 3, "1.250"}}},
      {5,
       {{2, 1, "0.000"},
        {3, 2, "0.800"},
        {4, 2, "1.600"},
        {2, 5, "2.500"},
        {4, 3, "2.000"},
        {3, 5, "0.800"},
        {4, 5, "0.800"}}},
      {7,
       {{2, 1, "1.000"},
        {1, 3, "0.400"},
        {1, 6, "1.600"},
        {2, 3, "0.250"},
        {7, 2, "0.625"},
        {4, 3, "4.000"},
        {5, 3, "0.500"},
        {4, 5, "0.000"},
        {6, 5, "0.000"},
        {7, 5, "0.999"},
        {6, 7, "1.001"}}},
  };
  for (const auto& [n, rows] : graphs)
    for (const Objective objective : kObjectives) expectOneAnswer(n, graphText(rows), objective);
  // Paths of value 0 are equal, and stay 0 round any cycle: the tree, at 0 throughout.
  const LinkTable links = parseGraph(graphText(graphs[3].second), "t.dat", 4, Operator::Times);
  EXPECT_EQ(solveRoutes(4, links, PathAlgebra(Operator::Times, Objective::Minimise)).verdict,
            Verdict::Solved);
}

// The network as it was found, six decimals and all: the tree, and "False" with the cycle refused.
TEST(ZeroUnderTimes, TheNetworkOnceAnsweredFalse) {
  const std::string graph = graphText({{8, 5, "0.305326"},
                                       {4, 8, "0.26"},
                                       {2, 6, "0.765"},
                                       {3, 8, "0.4"},
                                       {1, 3, "0.9"},
                                       {5, 4, "0.4"},
                                       {7, 4, "0.333333"},
                                       {3, 5, "0.648360"},
                                       {1, 7, "0.73"},
                                       {1, 2, "0"},
                                       {6, 5, "0.949213"}});
  const LinkTable links = parseGraph(graph, "graph.dat", 8, Operator::Times);
  const RouteResult r = solveRoutes(8, links, PathAlgebra(Operator::Times, Objective::Minimise));
  EXPECT_EQ(r.verdict, Verdict::Solved) << r.text;
  EXPECT_TRUE(checkRoutes({"0008 0011 2 3 2", graph, "graph.dat", r.text}).correct);
  const std::string cycle =
      "False\r\n" + graphText({{8, 4, "0.26"}, {5, 8, "0.305326"}, {4, 5, "0.4"}});
  const RouteCheck check = checkRoutes({"0008 0011 2 3 2", graph, "graph.dat", cycle});
  EXPECT_FALSE(check.correct);
  ASSERT_FALSE(check.faults.empty());
  EXPECT_EQ(check.faults.front().kind, FaultKind::CycleNotImproving) << describe(check);
}

TEST(ZeroUnderTimes, SeededSmallGraphs) {
  const char* values[] = {"0", "0", "0.5", "0.8", "1", "1.25", "2"};
  RandomSource random(321);
  for (int k = 0; k < 300; ++k) {
    const int n = 2 + static_cast<int>(random.below(5));
    std::vector<GraphRow> rows;
    std::vector<std::vector<bool>> used(7, std::vector<bool>(7, false));
    for (int a = 1; a <= n; ++a)
      for (int b = a + 1; b <= n; ++b) {
        if (random.below(3) == 0) continue;
        const bool flip = random.below(2) == 0;
        rows.push_back({flip ? b : a, flip ? a : b, values[random.below(7)]});
      }
    if (static_cast<int>(rows.size()) < n - 1) continue;  // too few to join the nodes
    for (const Objective objective : kObjectives) expectOneAnswer(n, graphText(rows), objective);
  }
}

}  // namespace
}  // namespace kestrane::solver::test
