// SPDX-License-Identifier: GPL-3.0-or-later
// The problem classes that a condition line names: the operator that combines link values along a
// path, the range the values come from, and whether the best path has the largest or smallest
// value.
#pragma once

namespace kestrane::solver {

enum class Operator { Plus = 1, Times = 2, Minus = 3, Divide = 4 };
enum class Range { ZeroToOne = 1, OneToInfinity = 2, ZeroToInfinity = 3 };
enum class Objective { Maximise = 1, Minimise = 2 };

struct Problem {
  Operator op = Operator::Plus;
  Range range = Range::ZeroToOne;
  Objective objective = Objective::Minimise;
};

// The 14 classes the front end lets the user run; the others can still arrive from a hand-made
// condition line or a data file whose values fall outside the range the user had in mind.
bool isAllowed(const Problem& problem);

// Operators whose path value is a sum (＋, －) rather than a product (×, ÷).
constexpr bool isAdditive(Operator op) { return op == Operator::Plus || op == Operator::Minus; }

}  // namespace kestrane::solver
