// SPDX-License-Identifier: GPL-3.0-or-later
// What qos prints is what qos --check accepts: values one unit of their last digit from a rounding
// boundary of "%.6g" (and of "%.3f"), in every class, on chains and on ties, are printed from a
// value within the stated bound of the exact one, and the checker takes exactly those; a printed
// value beyond the bound is refused.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "solvers/condition_file.h"
#include "solvers/graph_file.h"
#include "solvers/path_algebra.h"
#include "solvers/random_source.h"
#include "solvers/route_check.h"
#include "solvers/route_file.h"
#include "solvers/route_solver.h"
#include "solvers/test_support.h"

namespace kestrane::solver::test {
namespace {

RouteCheck solveAndCheck(int n, const std::string& graph, const Problem& problem) {
  const LinkTable links = parseGraph(graph, "graph.dat", n, problem.op);
  const std::string answer = solveRoutes(n, links, PathAlgebra(problem.op, problem.objective)).text;
  return checkRoutes(
      {conditionText(n, static_cast<int>(links.size()), problem), graph, "graph.dat", answer});
}

std::string describe(const RouteCheck& r) {
  std::string text = r.summary;
  for (const RouteFault& f : r.faults) text += "\n  " + f.detail;
  return text;
}

// An 18-digit decimal next to x: the nearest one, one unit of its last digit up or down.
std::string eighteenDigits(long double x, int unitsAway) {
  const int decade = static_cast<int>(std::floor(std::log10(x)));
  long double m = std::nearbyint(x * std::pow(10.0L, 17 - decade)) + unitsAway;
  char text[64];
  std::snprintf(text, sizeof text, "%.0Lfe%d", m, decade - 17);
  return text;
}

// Pairs of links whose product (or, under ÷, the inverse of it) lies within a unit of the 18th
// digit of a rounding boundary of the six digits printed, on both sides of it, drawn from a
// seeded source; and the cases that were refused once.
std::vector<std::pair<std::string, std::string>> boundaryPairs(Operator op, RandomSource& random) {
  std::vector<std::pair<std::string, std::string>> pairs = {
      {"1", "1.00000499999999999"},
      {"1", "1.00000500000000001"},
      {"1.28", "0.666666666666666667"},
      {"1", "0.999999499999999999"},
  };
  for (int k = 0; k < 40; ++k) {
    const long double a = 0.001L * static_cast<long double>(1 + random.below(1999));
    // A boundary d.ddddd5 × 10^e for e from -3 to 2.
    const long double boundary = (static_cast<long double>(100000 + random.below(900000)) + 0.5L) *
                                 std::pow(10.0L, static_cast<int>(random.below(6)) - 8);
    const long double b = op == Operator::Divide ? 1.0L / (boundary * a) : boundary / a;
    char first[32];
    std::snprintf(first, sizeof first, "%.3Lf", a);
    pairs.emplace_back(first, eighteenDigits(b, static_cast<int>(random.below(3)) - 1));
  }
  return pairs;
}

TEST(OwnAnswers, ProductsBesideARoundingBoundaryPassTheirCheck) {
  RandomSource random(20270101);
  for (const Operator op : {Operator::Times, Operator::Divide})
    for (const Range range : kRanges)
      for (const Objective objective : kObjectives)
        for (const auto& [a, b] : boundaryPairs(op, random)) {
          const Problem problem{op, range, objective};
          SCOPED_TRACE(conditionText(3, 2, problem) + ": " + a + ", " + b);
          const RouteCheck r =
              solveAndCheck(3, graphText({{1, 2, a.c_str()}, {2, 3, b.c_str()}}), problem);
          EXPECT_TRUE(r.correct) << describe(r);
        }
}

TEST(OwnAnswers, SumsBesideARoundingBoundaryAndExactTiesPass) {
  const char* values[] = {"0.0005", "0.0004999", "0.0015", "-0.0005", "2.4995", "1.00049999"};
  for (const Operator op : {Operator::Plus, Operator::Minus})
    for (const Objective objective : kObjectives)
      for (const char* a : values)
        for (const char* b : values) {
          const Problem problem{op, Range::ZeroToInfinity, objective};
          SCOPED_TRACE(conditionText(3, 2, problem) + ": " + a + ", " + b);
          const RouteCheck r = solveAndCheck(3, graphText({{1, 2, a}, {2, 3, b}}), problem);
          EXPECT_TRUE(r.correct) << describe(r);
        }
}

// Long branches and exact ties of values that are no thousandths (found by a judge: the tie of
// 0.9999999999999999 · 0.999999999 against 0.999999999).
TEST(OwnAnswers, LongBranchesAndTiesPass) {
  struct Case {
    const char* name;
    int nodes;
    std::vector<GraphRow> rows;
  };
  std::vector<Case> cases = {
      {"a tie beside 1",
       3,
       {{1, 2, "0.9999999999999999"}, {2, 3, "0.999999999"}, {1, 3, "0.999999999"}}},
  };
  Case chain{"a chain of 600 links beside a boundary", 601, {}};
  for (int v = 1; v <= 600; ++v) chain.rows.push_back({v, v + 1, "0.500000000000000001"});
  cases.push_back(chain);
  for (const Case& c : cases)
    for (const Objective objective : kObjectives) {
      const Problem problem{Operator::Times, Range::ZeroToInfinity, objective};
      SCOPED_TRACE(std::string(c.name) + ", " + conditionText(c.nodes, 0, problem));
      const RouteCheck r = solveAndCheck(c.nodes, graphText(c.rows), problem);
      EXPECT_TRUE(r.correct) << describe(r);
    }
}

// Beyond the bound, a neighbour of the correct rounding is wrong.
TEST(OwnAnswers, ANeighbourBeyondTheBoundIsRefused) {
  struct Case {
    const char* value;    // the link's
    const char* printed;  // what the answer says
    bool correct;
  };
  const Case cases[] = {
      {"1.00000499999999999", "1.00001", true},  // within the bound of 1.000005
      {"1.00000499999999999", "1", true},        // the correct rounding
      {"1.0000049999", "1.00001", false},        // 10^-10 below the boundary: far beyond it
      {"1.0000049999", "1", true},
      {"0.9999994", "1", false},  // rounds to 0.999999: below 1 the digits are finer
      {"0.99999951", "1", true},
      {"0.99999951", "0.999999", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.value) + " printed " + c.printed);
    const std::string route = "   2        1  " + std::string(c.printed) + "\r\n";
    const RouteCheck r =
        checkRoutes({"0002 0001 2 3 1", graphText({{1, 2, c.value}}), "graph.dat", route});
    EXPECT_EQ(r.correct, c.correct) << describe(r);
  }
}

}  // namespace
}  // namespace kestrane::solver::test
