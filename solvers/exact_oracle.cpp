// SPDX-License-Identifier: GPL-3.0-or-later
#include "solvers/exact_oracle.h"

#include <cmath>
#include <functional>
#include <stdexcept>

namespace kestrane::solver::test {

// Finds the best value at each node by walking every simple path from node 1, with exact
// arithmetic throughout. Links become directed arcs, and a depth-first search extends the value by
// one algebra step per arc. Sums are kept in thousandths, products as unreduced fractions of
// fixed-size naturals that throw when they overflow. The search runs twice, because judging a
// cycle needs the best values that the first run leaves in the answer.
BigNat::BigNat(std::uint32_t value) { m_limbs[0] = value; }

void BigNat::multiply(std::uint32_t factor) {
  std::uint64_t carry = 0;
  for (std::uint32_t& limb : m_limbs) {
    const std::uint64_t t = std::uint64_t{limb} * factor + carry;
    limb = static_cast<std::uint32_t>(t);
    carry = t >> 32;
  }
  // The limbs have already been overwritten when this throws, so the number must not be used
  // afterwards.
  if (carry) throw std::overflow_error("BigNat overflow");
}

BigNat BigNat::times(const BigNat& other) const {
  auto used = [](const BigNat& x) {
    std::size_t n = x.m_limbs.size();
    while (n > 0 && x.m_limbs[n - 1] == 0) --n;
    return n;
  };
  // Factors of n and m used limbs need at most n + m, so past this check no row can carry out of
  // the array.
  if (used(*this) + used(other) > m_limbs.size()) throw std::overflow_error("BigNat overflow");
  BigNat product;
  for (std::size_t i = 0; i < used(*this); ++i) {
    std::uint64_t carry = 0;
    for (std::size_t j = 0; i + j < m_limbs.size(); ++j) {
      const std::uint64_t t =
          std::uint64_t{m_limbs[i]} * other.m_limbs[j] + product.m_limbs[i + j] + carry;
      product.m_limbs[i + j] = static_cast<std::uint32_t>(t);
      carry = t >> 32;
    }
  }
  return product;
}

int BigNat::compare(const BigNat& other) const {
  for (std::size_t i = m_limbs.size(); i-- > 0;)
    if (m_limbs[i] != other.m_limbs[i]) return m_limbs[i] < other.m_limbs[i] ? -1 : 1;
  return 0;
}

double BigNat::toDouble() const {
  double value = 0.0;
  for (std::size_t i = m_limbs.size(); i-- > 0;) value = value * 4294967296.0 + m_limbs[i];
  return value;
}

ExactValue ExactAlgebra::step(const ExactValue& v, std::int64_t wMilli) const {
  ExactValue next = v;
  switch (m_op) {
    case Operator::Plus: next.milli += wMilli; break;
    case Operator::Minus: next.milli -= wMilli; break;
    case Operator::Times:
      // The value is wMilli / 1000, so both parts grow at each step and are never reduced: 0.5
      // turns 1/1 into 500/1000. The length of a path is therefore limited by the size of BigNat.
      next.num.multiply(static_cast<std::uint32_t>(wMilli));
      next.den.multiply(1000);
      break;
    case Operator::Divide:
      next.num.multiply(1000);
      next.den.multiply(static_cast<std::uint32_t>(wMilli));
      break;
  }
  return next;
}

int ExactAlgebra::compare(const ExactValue& a, const ExactValue& b) const {
  if (additive()) return a.milli < b.milli ? -1 : (a.milli > b.milli ? 1 : 0);
  // Cross-multiplying avoids division: 500/1000 against 2000/1000 compares 500 × 1000 with 2000 ×
  // 1000.
  return a.num.times(b.den).compare(b.num.times(a.den));
}

double ExactAlgebra::toDouble(const ExactValue& v) const {
  if (additive()) return static_cast<double>(v.milli) / 1000.0;
  // Both parts are below 2^512, well inside a double's range, so neither turns infinite.
  return v.num.toDouble() / v.den.toDouble();
}

bool ExactAlgebra::twoWay(std::int64_t wMilli) const {
  switch (m_op) {
    case Operator::Plus:
    case Operator::Minus: return true;
    // A value of exactly 1 gets no reverse arc: when maximising, 900 runs both ways, 1000 and 1100
    // only forward.
    case Operator::Times: return m_max ? wMilli < 1000 : wMilli > 1000;
    case Operator::Divide: return m_max ? wMilli > 1000 : wMilli < 1000;
  }
  return true;
}

std::vector<OracleArc> oracleArcs(const LinkTable& links, const ExactAlgebra& algebra) {
  std::vector<OracleArc> arcs;
  for (const Link& l : links) {
    if (!l.milli) throw std::invalid_argument("the oracle needs values of at most three decimals");
    arcs.push_back({l.a, l.b, *l.milli});
    // The reverse arc carries the same value, neither negated nor inverted.
    if (algebra.twoWay(*l.milli)) arcs.push_back({l.b, l.a, *l.milli});
  }
  return arcs;
}

namespace {

std::vector<bool> reachableFromNode1(const std::vector<std::vector<OracleArc>>& out) {
  std::vector<bool> reachable(out.size(), false);
  // Nodes count from 1 and slot 0 stays unused, so there must be at least one node.
  reachable[1] = true;
  for (std::vector<int> queue{1}; !queue.empty();) {
    const int u = queue.back();
    queue.pop_back();
    for (const OracleArc& a : out[static_cast<std::size_t>(u)])
      if (!reachable[static_cast<std::size_t>(a.to)]) {
        // Marking before pushing lets each node enter the list only once, even when several arcs
        // lead to it.
        reachable[static_cast<std::size_t>(a.to)] = true;
        queue.push_back(a.to);
      }
  }
  return reachable;
}

}  // namespace

OracleAnswer solveByEnumeration(int n, const LinkTable& links, const ExactAlgebra& algebra) {
  std::vector<std::vector<OracleArc>> out(static_cast<std::size_t>(n) + 1);
  for (const OracleArc& a : oracleArcs(links, algebra))
    out[static_cast<std::size_t>(a.from)].push_back(a);

  OracleAnswer answer;
  answer.reachable = reachableFromNode1(out);
  answer.best.assign(static_cast<std::size_t>(n) + 1, std::nullopt);
  std::vector<int> path{1};
  // Runs parallel to path; the 0 for node 1 is a filler that no step reads.
  std::vector<std::int64_t> into{0};  // value of the arc into path[i]
  std::vector<bool> onPath(static_cast<std::size_t>(n) + 1, false);
  onPath[1] = true;

  // A cycle improves when going round it makes the best value at its first node better: its
  // product against 1, except that a value of 0 (a link of 0 under ×) stays 0 whatever follows,
  // so a cycle whose node is best reached at 0 leaves an optimum. The best values come first.
  auto cycleImproves = [&](int from, const OracleArc& closing) {
    // Ends one past the cycle's first node, where its arcs begin: with path 1, 4, 2, 5 and an arc
    // back to 4, i is 2, so into[2], into[3] and the closing arc make the round.
    std::size_t i = path.size();
    while (path[i - 1] != from) --i;
    ExactValue round = algebra.identity();
    for (std::size_t k = i; k < path.size(); ++k) round = algebra.step(round, into[k]);
    round = algebra.step(round, closing.milli);
    answer.cycleBettersOne = answer.cycleBettersOne || algebra.better(round, algebra.identity());
    // Set for any node on the path, since the first run visited them all.
    const ExactValue entry = *answer.best[static_cast<std::size_t>(from)];
    ExactValue v = entry;
    for (std::size_t k = i; k < path.size(); ++k) v = algebra.step(v, into[k]);
    v = algebra.step(v, closing.milli);
    return algebra.better(v, entry);
  };
  bool checkCycles = false;
  std::function<void(int, const ExactValue&)> visit = [&](int u, const ExactValue& value) {
    auto& best = answer.best[static_cast<std::size_t>(u)];
    if (!best || algebra.better(value, *best)) best = value;
    for (const OracleArc& a : out[static_cast<std::size_t>(u)]) {
      // Once an improving cycle is found the calls unwind, each still undoing its own step;
      // cycleBettersOne then covers only the cycles met so far.
      if (answer.improvingCycle) return;
      if (onPath[static_cast<std::size_t>(a.to)]) {
        // A self-loop counts as a cycle of one arc, and a two-way link as a cycle of two.
        answer.improvingCycle = checkCycles && cycleImproves(a.to, a);
        continue;
      }
      // The mark, path and into must change together and be undone after the call, or sibling
      // branches would see nodes that are not on their path.
      onPath[static_cast<std::size_t>(a.to)] = true;
      path.push_back(a.to);
      into.push_back(a.milli);
      visit(a.to, algebra.step(value, a.milli));
      path.pop_back();
      into.pop_back();
      onPath[static_cast<std::size_t>(a.to)] = false;
    }
  };
  visit(1, algebra.identity());
  // The second run meets the same paths; better() is strict, so it leaves the best values as they
  // are and only tests cycles.
  checkCycles = true;
  visit(1, algebra.identity());
  return answer;
}

}  // namespace kestrane::solver::test
