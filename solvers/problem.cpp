// SPDX-License-Identifier: GPL-3.0-or-later
#include "solvers/problem.h"

namespace kestrane::solver {

bool isAllowed(const Problem& p) {
  const bool max = p.objective == Objective::Maximise;
  switch (p.op) {
    case Operator::Plus: return !max;
    case Operator::Minus: return max;
    case Operator::Times:
      // When maximising, ZeroToOne compares true with true and passes, while OneToInfinity
      // compares false with true and is refused; minimising swaps the two, and ZeroToInfinity
      // passes either way.
      return p.range == Range::ZeroToInfinity || (p.range == Range::ZeroToOne) == max;
    case Operator::Divide:
      return p.range == Range::ZeroToInfinity || (p.range == Range::OneToInfinity) == max;
  }
  return false;
}

}  // namespace kestrane::solver
