// SPDX-License-Identifier: GPL-3.0-or-later
// An exact oracle for small graphs: every simple path from node 1 enumerated, with values kept
// exactly (sums in thousandths, products as fractions of big integers) and its own copy of the arc
// rule, so that it shares nothing with the solver but the data.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "solvers/graph_file.h"
#include "solvers/problem.h"

namespace kestrane::solver::test {

// A natural number of up to 512 bits, enough for products of a dozen values of three decimals.
class BigNat {
 public:
  explicit BigNat(std::uint32_t value = 0);
  void multiply(std::uint32_t factor);
  BigNat times(const BigNat& other) const;
  int compare(const BigNat& other) const;  // -1, 0, 1
  double toDouble() const;

 private:
  std::array<std::uint32_t, 16> m_limbs{};
};

struct ExactValue {
  std::int64_t milli = 0;  // ＋ and －
  BigNat num{1}, den{1};   // × and ÷
};

class ExactAlgebra {
 public:
  ExactAlgebra(Operator op, Objective objective)
      : m_op(op), m_max(objective == Objective::Maximise) {}
  ExactValue identity() const { return {}; }
  ExactValue step(const ExactValue& v, std::int64_t wMilli) const;
  int compare(const ExactValue& a, const ExactValue& b) const;
  bool better(const ExactValue& a, const ExactValue& b) const {
    return m_max ? compare(a, b) > 0 : compare(a, b) < 0;
  }
  bool improves(std::int64_t wMilli) const { return better(step(identity(), wMilli), identity()); }
  double toDouble(const ExactValue& v) const;
  bool additive() const { return isAdditive(m_op); }
  // The rule of the node listing: the reverse direction exists under ＋ and －, and under × and ÷
  // exactly for the values that make a path worse.
  bool twoWay(std::int64_t wMilli) const;

 private:
  Operator m_op;
  bool m_max;
};

struct OracleArc {
  int from;
  int to;
  std::int64_t milli;
};
std::vector<OracleArc> oracleArcs(const LinkTable& links, const ExactAlgebra& algebra);

struct OracleAnswer {
  bool improvingCycle =
      false;  // going round a reachable simple cycle betters the best value at its start
  // Some reachable simple cycle has a product better than 1: without improvingCycle, only where a
  // path of value 0 (a link of 0 under ×) stays 0 round it; both a tree and that cycle answer.
  bool cycleBettersOne = false;
  std::vector<bool> reachable;
  std::vector<std::optional<ExactValue>>
      best;  // over simple paths; meaningful without such a cycle
};

OracleAnswer solveByEnumeration(int nodeCount, const LinkTable& links, const ExactAlgebra& algebra);

}  // namespace kestrane::solver::test
