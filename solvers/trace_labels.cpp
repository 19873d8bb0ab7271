// SPDX-License-Identifier: GPL-3.0-or-later
#include "solvers/trace_labels.h"

#include <cmath>

#include "solvers/exact_integer.h"
#include "solvers/route_layout.h"
#include "solvers/trace_writer.h"

namespace kestrane::solver {

namespace {

// A text no label's value can have: beyond these, comparing exactly would only cost.
constexpr std::size_t kLongestValue = 80;
constexpr int kFarthestExponent = 60;

// Feeds the magnitude in as four 32-bit digits, highest first. Each step moves the result up by
// 2^32 and adds the next digit, so 2^32 + 5 goes 0, 0, 1, then 1 * 2^32 + 5.
ExactInteger exactOf(Int128 value) {
  const bool negative = value < 0;
  const auto magnitude = static_cast<unsigned __int128>(negative ? -value : value);
  ExactInteger result;
  for (int shift = 96; shift >= 0; shift -= 32) {
    result *= ExactInteger(std::int64_t{1} << 32);
    result += ExactInteger(static_cast<std::int64_t>((magnitude >> shift) & 0xFFFFFFFFu));
  }
  return negative ? -result : result;
}

// ln of a positive decimal, with a bound on its rounding.
void lnOf(const ShortDecimal& d, double& ln, double& error) {
  const double lnMantissa = std::log(static_cast<double>(d.mantissa));
  const double lnPower = static_cast<double>(d.exponent) * 2.302585092994045684;
  ln = lnMantissa + lnPower;
  // The bound adds the sizes of both terms, not just that of their sum, because they can cancel:
  // mantissa 999 with exponent -3 gives 6.9068 - 6.9078, about -0.001, yet carries the rounding of
  // numbers near 7.
  error = (std::fabs(lnMantissa) + std::fabs(lnPower) + std::fabs(ln)) * 0x1p-49 + 0x1p-49;
}

}  // namespace

SumLabels::SumLabels(const LinkTable& links, const ArcModel& arcs, const PathAlgebra& algebra)
    : m_maximises(algebra.maximises()) {
  const ExactSums sums(links);
  m_decimals = sums.decimals();
  // Costs must fall as paths get better, so the sign flips for Plus maximised and for Minus
  // minimised. With Minus maximised the two flips cancel: the smallest sum of links gives the
  // largest value.
  const bool negate = (algebra.op() == Operator::Minus) != algebra.maximises();
  m_cost.resize(arcs.arcCount());
  for (std::size_t a = 0; a < arcs.arcCount(); ++a) {
    const Int128 u = sums.units(static_cast<std::size_t>(arcs.link[a]));
    m_cost[a] = negate ? -u : u;
  }
}

bool SumLabels::matches(const Candidate& c, std::string_view text) const {
  if (text.size() > kLongestValue) return false;
  const auto d = parseExactDecimal(text);
  if (!d || d->exponent < -kFarthestExponent || d->exponent > kFarthestExponent) return false;
  // Turns the cost back into the path's value before comparing: with 3 decimals, a maximised cost
  // of -2500 is 2500 units, or 2.5.
  const ExactDecimal expected{exactOf(m_maximises ? -c : c), -m_decimals, -m_decimals};
  return kestrane::solver::compare(*d, expected) == 0;
}

std::string SumLabels::show(const Candidate& c) const {
  std::string out;
  appendTraceSum(out, c, m_decimals, m_maximises);
  return out;
}

SumLabels::Candidate SumLabels::cycle(std::span<const std::int32_t> arcs) const {
  Int128 sum = 0;
  for (const std::int32_t a : arcs) sum += m_cost[static_cast<std::size_t>(a)];
  return sum;
}

// A link of 2 with a negative cost shows that larger products are better; cost is then -ln, so a
// link of 2 costs -0.693 and one of 0.5 costs 0.693. m_exact is built from m_largerIsBetter, so
// that member must stay declared before it.
ProductLabels::ProductLabels(const LinkTable& links, const ArcModel& arcs,
                             const PathAlgebra& algebra)
    : m_arcs(arcs),
      m_maximises(algebra.maximises()),
      m_largerIsBetter(algebra.cost(2.0) < 0),
      m_exact(links, m_largerIsBetter),
      m_linkCost(links.size()),
      m_linkError(links.size()),
      m_linkZero(links.size()) {
  const double sign = m_largerIsBetter ? -1.0 : 1.0;
  for (std::size_t i = 0; i < links.size(); ++i) {
    const ShortDecimal d = links.exact(i);
    m_linkZero[i] = d.mantissa == 0;
    // Zero has no logarithm; its cost stays 0 and the flag alone carries it.
    if (d.mantissa == 0) continue;
    double ln = 0.0, error = 0.0;
    lnOf(d, ln, error);
    m_linkCost[i] = sign * ln;
    m_linkError[i] = error;
  }
  // Record 0 is the empty path, which identity() names and where every chain of parents ends.
  m_records.push_back(Candidate{});
}

ProductLabels::Candidate ProductLabels::extend(Ref from, std::int32_t arc) const {
  const Candidate& f = m_records[static_cast<std::size_t>(from)];
  const auto link = static_cast<std::size_t>(m_arcs.link[static_cast<std::size_t>(arc)]);
  Candidate c;
  c.zero = f.zero || m_linkZero[link] != 0;
  c.cost = f.cost + m_linkCost[link];
  // The last term covers the rounding of the addition just made.
  c.error = f.error + m_linkError[link] + std::fabs(c.cost) * 0x1p-52;
  c.parent = from;
  c.link = static_cast<std::int32_t>(link);
  c.depth = f.depth + 1;
  return c;
}

ProductLabels::Ref ProductLabels::keep(const Candidate& c) {
  m_records.push_back(c);
  return static_cast<Ref>(m_records.size() - 1);
}

int ProductLabels::compare(const Candidate& a, const Candidate& b) {
  if (a.zero || b.zero) {
    if (a.zero == b.zero) return 0;
    // A product of 0 is the worst where larger products are better, else the best.
    return a.zero == m_largerIsBetter ? 1 : -1;
  }
  const double bound = a.error + b.error + (std::fabs(a.cost) + std::fabs(b.cost)) * 0x1p-50;
  const double gain = b.cost - a.cost;
  if (gain > bound) return -1;
  if (gain < -bound) return 1;
  // Costs closer than their bounds land here, real ties among them: links 2 and 3 against a single
  // 6 can only be called equal by the exact products.
  return exactCompare(a, b);
}

// The links of both paths from their last common record; ExactProducts says which is better.
// The candidates themselves need not be records: each stands for its link over the record it
// extends (the identity, at depth 0, for none).
int ProductLabels::exactCompare(const Candidate& a, const Candidate& b) {
  m_a.clear();
  m_b.clear();
  const auto rec = [&](Ref r) -> const Candidate& {
    return m_records[static_cast<std::size_t>(r)];
  };
  const auto start = [&](const Candidate& c, std::vector<std::int32_t>& links) {
    if (c.depth == 0) return Ref{0};
    links.push_back(c.link);
    return c.parent;
  };
  Ref x = start(a, m_a), y = start(b, m_b);
  const auto up = [&](Ref& r, std::vector<std::int32_t>& links) {
    links.push_back(rec(r).link);
    r = rec(r).parent;
  };
  while (rec(x).depth > rec(y).depth) up(x, m_a);
  while (rec(y).depth > rec(x).depth) up(y, m_b);
  // At equal depth both sides climb in step until they meet, at record 0 at the latest. The links
  // above the meeting point are in both products and cannot change which is better, so they are
  // left out.
  while (x != y) {
    up(x, m_a);
    up(y, m_b);
  }
  // ExactProducts gives a positive result when its first list is better, the reverse of compare().
  return -m_exact.compare(m_a, m_b);
}

bool ProductLabels::matches(const Candidate& c, std::string_view text) const {
  if (text.size() > kLongestValue) return false;
  const auto d = parseExactDecimal(text);
  if (!d) return false;
  if (c.zero || d->mantissa.sign() <= 0) return c.zero && d->mantissa.isZero();
  const double lnText = (d->mantissa.log10Magnitude() + d->exponent) * 2.302585092994045684;
  // The sign follows m_maximises, not m_largerIsBetter: for links 2 and 4 divided and maximised,
  // the cost is ln 8 = 2.079 and the value 0.125 has the logarithm -2.079.
  const double lnValue = m_maximises ? -c.cost : c.cost;
  return std::fabs(lnText - lnValue) <= 4 * c.error + 0x1p-40 * (1.0 + std::fabs(lnValue));
}

std::string ProductLabels::show(const Candidate& c) const {
  if (c.zero) return "0";
  std::string out;
  appendTraceProduct(out, c.cost, m_maximises);
  return out;
}

// The result has depth 0 and no parent, so it suits matches() and show() but not compare(), which
// could take it for the empty path.
ProductLabels::Candidate ProductLabels::cycle(std::span<const std::int32_t> arcs) const {
  Candidate c;
  for (const std::int32_t a : arcs) {
    const auto link = static_cast<std::size_t>(m_arcs.link[static_cast<std::size_t>(a)]);
    c.zero = c.zero || m_linkZero[link] != 0;
    c.cost += m_linkCost[link];
    c.error += m_linkError[link] + std::fabs(c.cost) * 0x1p-52;
  }
  return c;
}

bool ProductLabels::cycleImproves(std::span<const std::int32_t> arcs) {
  m_a.clear();
  for (const std::int32_t a : arcs) m_a.push_back(m_arcs.link[static_cast<std::size_t>(a)]);
  // The empty list stands for a product of 1. Only a strict gain counts, so links 2 and 0.5, which
  // come back to exactly 1, improve nothing.
  return m_exact.compare(m_a, {}) > 0;
}

}  // namespace kestrane::solver
