// SPDX-License-Identifier: GPL-3.0-or-later
#include "solvers/path_algebra.h"

#include <cmath>

namespace kestrane::solver {

double PathAlgebra::identity() const { return additive() ? 0.0 : 1.0; }

double PathAlgebra::step(double value, double w) const {
  switch (m_op) {
    case Operator::Plus: return value + w;
    case Operator::Minus: return value - w;
    case Operator::Times: return value * w;
    case Operator::Divide: return value / w;
  }
  return value;
}

int PathAlgebra::sign(double w) const {
  // Which way a step moves the value: up for ＋ with w > 0, × with w > 1, and so on.
  const double pivot = additive() ? 0.0 : 1.0;
  int up = w > pivot ? 1 : (w < pivot ? -1 : 0);
  if (m_op == Operator::Minus || m_op == Operator::Divide) up = -up;
  return m_max ? up : -up;
}

double PathAlgebra::cost(double w) const {
  double gain = 0.0;  // what a step adds to the value, in the additive (log) domain
  switch (m_op) {
    case Operator::Plus: gain = w; break;
    case Operator::Minus: gain = -w; break;
    case Operator::Times: gain = std::log(w); break;
    case Operator::Divide: gain = -std::log(w); break;
  }
  const double c = m_max ? -gain : gain;
  return c == 0.0 ? 0.0 : c;  // no negative zero in the keys
}

std::int64_t PathAlgebra::costMilli(std::int64_t milli) const {
  const std::int64_t gain = m_op == Operator::Minus ? -milli : milli;
  return m_max ? -gain : gain;
}

}  // namespace kestrane::solver
