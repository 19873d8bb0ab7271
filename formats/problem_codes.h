// SPDX-License-Identifier: GPL-3.0-or-later
// The problem class that condition.dat's last three fields name, as the front end writes it and
// the solvers read it: the operator that combines link values along a path, the range the values
// come from, and whether the best path has the largest or smallest value. Each enumerator's value
// is its code in the file.
#pragma once

#include <optional>

namespace formats {

enum class Operator { Plus = 1, Times = 2, Minus = 3, Divide = 4 };
enum class Range { ZeroToOne = 1, OneToInfinity = 2, ZeroToInfinity = 3 };
enum class Objective { Maximise = 1, Minimise = 2 };

constexpr int CodeOf(Operator op) { return static_cast<int>(op); }
constexpr int CodeOf(Range range) { return static_cast<int>(range); }
constexpr int CodeOf(Objective objective) { return static_cast<int>(objective); }

// What a code of the file stands for; nothing for any other number.
constexpr std::optional<Operator> OperatorOf(int code) {
  if (code < 1 || code > 4) return std::nullopt;
  return static_cast<Operator>(code);
}
constexpr std::optional<Range> RangeOf(int code) {
  if (code < 1 || code > 3) return std::nullopt;
  return static_cast<Range>(code);
}
constexpr std::optional<Objective> ObjectiveOf(int code) {
  if (code < 1 || code > 2) return std::nullopt;
  return static_cast<Objective>(code);
}

// Operators whose path value is a sum (＋, －) rather than a product (×, ÷).
constexpr bool IsAdditive(Operator op) { return op == Operator::Plus || op == Operator::Minus; }

}  // namespace formats
