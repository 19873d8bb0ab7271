// SPDX-License-Identifier: GPL-3.0-or-later
// The problem classes that a condition line names: the operator that combines link values along a
// path, the range the values come from, and whether the best path has the largest or smallest
// value.
#pragma once

#include "formats/problem_codes.h"

namespace kestrane::solver {

// The words of condition.dat, shared with the front end (their values are the file's codes).
using formats::Objective;
using formats::Operator;
using formats::Range;

struct Problem {
  Operator op = Operator::Plus;
  Range range = Range::ZeroToOne;
  Objective objective = Objective::Minimise;
};

// The 14 classes the front end lets the user run; the others can still arrive from a hand-made
// condition line or a data file whose values fall outside the range the user had in mind.
bool isAllowed(const Problem& problem);

// Operators whose path value is a sum (＋, －) rather than a product (×, ÷).
constexpr bool isAdditive(Operator op) { return formats::IsAdditive(op); }

}  // namespace kestrane::solver
