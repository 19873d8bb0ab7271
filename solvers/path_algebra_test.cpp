// SPDX-License-Identifier: GPL-3.0-or-later
// The path algebra against the front end's two tables: which classes it lets through, and which
// directions of a link its node listing shows.
#include <gtest/gtest.h>

#include "solvers/network_generator.h"
#include "solvers/path_algebra.h"
#include "solvers/test_support.h"

namespace kestrane::solver {
namespace {

using test::kObjectives;
using test::kOperators;
using test::kRanges;

// Holds isAllowed against a hand-written table, then reaches the same verdict from PathAlgebra
// alone by counting how many sampled values of the range improve a path.
TEST(PathAlgebra, TheRuleOfImprovingValuesGivesTheFrontEndsTable) {
  // Rows ＋ × － ÷, columns (range 1 max, range 1 min, range 2 max, ..., range 3 min).
  const char* allowed[] = {"010101", "100111", "101010", "011011"};
  int count = 0;
  for (const Operator op : kOperators)
    for (const Range range : kRanges)
      for (const Objective obj : kObjectives) {
        const Problem p{op, range, obj};
        // Each range takes two columns, max before min: range 2 with Minimise gives (2 - 1) * 2 +
        // 1 = 3, which is '1' in the × row "100111", so that class is allowed.
        const int column = (static_cast<int>(range) - 1) * 2 + (obj == Objective::Minimise);
        SCOPED_TRACE("operator " + std::to_string(static_cast<int>(op)) + " column " +
                     std::to_string(column));
        const bool expected = allowed[static_cast<int>(op) - 1][column] == '1';
        EXPECT_EQ(isAllowed(p), expected);
        // Adds up the table's entries, not the answers of isAllowed, so the total at the end
        // guards the table itself: 3 + 4 + 3 + 4 = 14.
        count += expected;
        // Refused: every value of the range improves a path; allowed: none does, unless
        // the range straddles the identity.
        const PathAlgebra algebra(op, obj);
        int improving = 0, neutral = 0;
        for (int j = 1; j <= 1000; ++j) {
          const double w = std::stod(gridValueText(range, j));
          improving += algebra.improves(w);
          // Neutral means w sits exactly on the pivot of sign, 0 for ＋ and － or 1 for × and ÷,
          // where a step leaves the value equal.
          neutral += !algebra.improves(w) && !algebra.worsens(w);
        }
        // In a refused class no sample may worsen a path. × and ÷ over zero to infinity pass for
        // both objectives although half the samples improve, because those lie on one side of 1.
        if (!expected)
          EXPECT_EQ(improving + neutral, 1000);
        else if (range == Range::ZeroToInfinity && !isAdditive(op))
          EXPECT_EQ(improving, 500);
        else
          EXPECT_EQ(improving, 0);
      }
  EXPECT_EQ(count, 14);
}

TEST(PathAlgebra, ArcRuleMatchesTheNodeListing) {
  struct Row {
    Operator op;
    Objective obj;
    double w;
    bool twoWay;
  };
  // For ÷ with Maximise, 1.5 shrinks the value, so the link runs both ways; 1.0 changes nothing
  // under × or ÷ and stays one-way. The ＋ and － rows are two-way even where w improves a path
  // (-2.0 when minimising) or is 0.
  const Row rows[] = {
      {Operator::Times, Objective::Maximise, 0.5, true},
      {Operator::Times, Objective::Maximise, 1.5, false},
      {Operator::Times, Objective::Maximise, 1.0, false},
      {Operator::Times, Objective::Minimise, 1.5, true},
      {Operator::Times, Objective::Minimise, 0.5, false},
      {Operator::Times, Objective::Minimise, 1.0, false},
      {Operator::Divide, Objective::Maximise, 1.5, true},
      {Operator::Divide, Objective::Maximise, 0.5, false},
      {Operator::Divide, Objective::Minimise, 0.5, true},
      {Operator::Divide, Objective::Minimise, 1.0, false},
      {Operator::Plus, Objective::Minimise, -2.0, true},
      {Operator::Plus, Objective::Maximise, 2.0, true},
      {Operator::Minus, Objective::Maximise, 0.0, true},
      {Operator::Minus, Objective::Minimise, 3.0, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("operator " + std::to_string(static_cast<int>(r.op)) + " w " +
                 std::to_string(r.w));
    EXPECT_EQ(PathAlgebra(r.op, r.obj).twoWay(r.w), r.twoWay);
  }
}

TEST(PathAlgebra, CostsAgreeWithTheStepAndPairUpMirrors) {
  // All positive, since cost takes a logarithm under × and ÷; 1.0 is their neutral case, where the
  // cost must be exactly 0.
  const double values[] = {0.001, 0.5, 1.0, 1.002, 7.5, 1000.0};
  for (const Operator op : kOperators)
    for (const Objective obj : kObjectives) {
      const PathAlgebra a(op, obj);
      for (const double w : values) {
        SCOPED_TRACE("operator " + std::to_string(static_cast<int>(op)) + " w " +
                     std::to_string(w));
        EXPECT_EQ(a.cost(w) < 0, a.improves(w));
        EXPECT_EQ(a.cost(w) > 0, a.worsens(w));
        // Checks sign against a real step: ÷ with Maximise and 0.5 turns 1 into 2, which is
        // better, so 0.5 must improve.
        EXPECT_EQ(a.better(a.step(a.identity(), w), a.identity()), a.improves(w));
      }
    }
  for (const double w : values) {
    // Exact equality holds because both sides end as plain w: － negates it once and Maximise
    // negates it back.
    EXPECT_EQ(PathAlgebra(Operator::Plus, Objective::Minimise).cost(w),
              PathAlgebra(Operator::Minus, Objective::Maximise).cost(w));
    EXPECT_EQ(PathAlgebra(Operator::Times, Objective::Maximise).cost(w),
              PathAlgebra(Operator::Divide, Objective::Minimise).cost(w));
    EXPECT_EQ(PathAlgebra(Operator::Plus, Objective::Minimise).costMilli(1500),
              PathAlgebra(Operator::Minus, Objective::Maximise).costMilli(1500));
  }
}

}  // namespace
}  // namespace kestrane::solver
