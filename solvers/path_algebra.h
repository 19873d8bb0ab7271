// SPDX-License-Identifier: GPL-3.0-or-later
// The path algebra of one operator and objective: how a path's value starts and grows link by link,
// which of two values is better, and the additive cost that turns every class into a shortest-path
// problem (smaller cost is better, a path's cost is the sum of its arcs' costs).
#pragma once

#include <cstdint>

#include "solvers/problem.h"

namespace kestrane::solver {

class PathAlgebra {
 public:
  PathAlgebra(Operator op, Objective objective)
      : m_op(op), m_max(objective == Objective::Maximise) {}

  Operator op() const { return m_op; }
  bool maximises() const { return m_max; }
  bool additive() const { return isAdditive(m_op); }

  double identity() const;
  double step(double value, double w) const;
  bool better(double a, double b) const { return m_max ? a > b : a < b; }

  // A step over w makes every path strictly better (improves), strictly worse (worsens), or
  // leaves it equal. Under × and ÷ the value must be positive.
  bool improves(double w) const { return sign(w) > 0; }
  bool worsens(double w) const { return sign(w) < 0; }

  // The arc rule: the link A, B, w always gives A → B, and B → A only when it worsens a path
  // (under ＋ and － always), as the front end's node listing shows it.
  bool twoWay(double w) const { return additive() || worsens(w); }

  // Cost of an arc: ±w for ＋ and －, ±ln w for × and ÷ (products of long chains overflow).
  double cost(double w) const;
  std::int64_t costMilli(std::int64_t milli) const;

 private:
  int sign(double w) const;  // +1 improves, 0 equal, -1 worsens

  Operator m_op;
  bool m_max;
};

}  // namespace kestrane::solver
