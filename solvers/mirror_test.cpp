// SPDX-License-Identifier: GPL-3.0-or-later
// Mirror pairs solve the same problem in two guises: ＋ minimised and － maximised (values
// negated), × maximised and ÷ minimised (values inverted), and likewise the two refused pairs.
#include <gtest/gtest.h>

#include "solvers/network_generator.h"
#include "solvers/path_algebra.h"
#include "solvers/random_source.h"
#include "solvers/route_solver.h"
#include "solvers/test_support.h"

namespace kestrane::solver::test {
namespace {

// Solves each network under one operator and objective, then under their mirror, and compares the
// two printed answers line by line. Both solves of a pair read the same parsed links, so a
// difference can only come from the algebra or the solver. negated gives the text a sum must have
// on the other side, and keeps "0.000" as it is, since zero is expected without a minus sign in
// both answers.
std::string negated(const std::string& text) {
  if (text == "0.000") return text;
  return text[0] == '-' ? text.substr(1) : "-" + text;
}

void expectMirrored(const RouteResult& ra, const RouteResult& rb, bool additive) {
  // The ASSERTs leave the function at once, so the loop below cannot index b beyond its end.
  ASSERT_EQ(ra.verdict, rb.verdict);
  const std::vector<RouteLine> a = routeLines(ra), b = routeLines(rb);
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    SCOPED_TRACE("line " + std::to_string(i));
    EXPECT_EQ(a[i].nextHop, b[i].nextHop);
    EXPECT_EQ(a[i].node, b[i].node);
    // Sums must be opposite, "2.000" against "-2.000". Products must be inverse, 0.25 against 4,
    // so their product is compared with 1, and the tolerance makes room for the rounding of both
    // printed values.
    if (ra.verdict == Verdict::ImprovingCycle)
      EXPECT_EQ(a[i].value, b[i].value) << "cycle lines show the link's own value";
    else if (additive)
      EXPECT_EQ(a[i].value, negated(b[i].value));
    else
      EXPECT_NEAR(std::stod(a[i].value) * std::stod(b[i].value), 1.0, 1e-5);
  }
}

TEST(MirrorPairs, GiveTheSameTree) {
  struct Network {
    const char* name;
    int nodes;
    int links;
    Range range;
  };
  // The last network has 299 links on 300 nodes, just its spanning tree, so the generator draws no
  // further pairs for it.
  const Network networks[] = {
      {"default size, 0 to 1", 10, 15, Range::ZeroToOne},
      {"50 nodes, 1 to infinity", 50, 100, Range::OneToInfinity},
      {"1000 nodes, 0 to infinity", 1000, 2000, Range::ZeroToInfinity},
      {"a tree, 0 to infinity", 300, 299, Range::ZeroToInfinity},
  };
  struct Pair {
    Operator op1;
    Objective obj1;
    Operator op2;
    Objective obj2;
  };
  const Pair pairs[] = {
      {Operator::Plus, Objective::Minimise, Operator::Minus, Objective::Maximise},
      {Operator::Plus, Objective::Maximise, Operator::Minus, Objective::Minimise},
      {Operator::Times, Objective::Maximise, Operator::Divide, Objective::Minimise},
      {Operator::Times, Objective::Minimise, Operator::Divide, Objective::Maximise},
  };
  for (const Network& net : networks) {
    SCOPED_TRACE(net.name);
    // Seeding anew for each network keeps its graph the same whatever other networks the list
    // holds.
    RandomSource random(31);
    const std::string text = generateGraphText(net.nodes, net.links, net.range, random);
    for (const Pair& p : pairs) {
      SCOPED_TRACE("operators " + std::to_string(static_cast<int>(p.op1)) + " and " +
                   std::to_string(static_cast<int>(p.op2)));
      const auto links = parseGraph(text, "graph.dat", net.nodes, p.op1);
      expectMirrored(solveRoutes(net.nodes, links, PathAlgebra(p.op1, p.obj1)),
                     solveRoutes(net.nodes, links, PathAlgebra(p.op2, p.obj2)), isAdditive(p.op1));
    }
  }
  // Sums also mirror with negative links and improving cycles.
  const std::string text =
      graphText({{1, 2, "2.000"}, {2, 3, "-0.500"}, {3, 4, "1.250"}, {1, 4, "0.100"}});
  // The graph above has to be written by hand: the generator's grid points run from 1 to 1000 and
  // give no negative value in any range.
  const auto links = parseGraph(text, "test.dat", 4, Operator::Plus);
  expectMirrored(solveRoutes(4, links, PathAlgebra(Operator::Plus, Objective::Minimise)),
                 solveRoutes(4, links, PathAlgebra(Operator::Minus, Objective::Maximise)), true);
}

}  // namespace
}  // namespace kestrane::solver::test
