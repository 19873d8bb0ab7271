// SPDX-License-Identifier: GPL-3.0-or-later
#include "solvers/check_values.h"

#include <tuple>

#include "solvers/shared_factors.h"

namespace kestrane::solver::check {

ExactInteger toExact(Int128 v) {
  const bool negative = v < 0;
  const unsigned __int128 m =
      negative ? -static_cast<unsigned __int128>(v) : static_cast<unsigned __int128>(v);
  ExactInteger r(static_cast<std::int64_t>(m >> 64));
  r *= ExactInteger(std::int64_t{1} << 32);
  r *= ExactInteger(std::int64_t{1} << 32);
  r += ExactInteger(static_cast<std::int64_t>(m & 0xffffffffu));
  ExactInteger high32(static_cast<std::int64_t>((m >> 32) & 0xffffffffu));
  high32 *= ExactInteger(std::int64_t{1} << 32);
  r += high32;
  return negative ? -r : r;
}

ProductEngine::ProductEngine(const Network& net, const Tree& tree) : m_net(net), m_tree(tree) {
  const bool divide = net.problem.op == Operator::Divide;
  m_gain.resize(net.links.size());
  for (std::size_t i = 0; i < net.links.size(); ++i) {
    const double w = net.links.value(i);
    const double g = w > 0.0 ? std::log(w) : 0.0;
    m_gain[i] = divide ? -g : g;
  }
  const auto size = static_cast<std::size_t>(net.nodeCount) + 1;
  m_log.assign(size, 0.0);
  m_error.assign(size, 0.0);
  m_relative.assign(size, 0.0);
  m_mantissa.assign(size, 0.5);
  m_exponent.assign(size, 1);
  m_isZero.assign(size, 0);
}

void ProductEngine::extend(int v, int u, std::int32_t link) {
  const auto i = static_cast<std::size_t>(link);
  m_isZero[at(v)] = m_isZero[at(u)] || zeroLink(i);
  if (m_isZero[at(v)]) return;
  // The value as m · 2^e, each step rounded once, so that its relative error grows by a few units
  // of the last place a link however long the branch; its logarithm is worked out afresh. (A sum
  // of logarithms would gain an error of the size of the sum at every step.)
  const double w = m_net.links.value(i);
  int shift = 0;
  m_mantissa[at(v)] = std::frexp(divides() ? m_mantissa[at(u)] / w : m_mantissa[at(u)] * w, &shift);
  m_exponent[at(v)] = m_exponent[at(u)] + shift;
  constexpr double kLn2 = 0.693147180559945309417232121458176568;
  const double power = static_cast<double>(m_exponent[at(v)]) * kLn2;
  m_log[at(v)] = std::log(m_mantissa[at(v)]) + power;
  m_relative[at(v)] = m_relative[at(u)] + 2.5 * kEpsilon;
  m_error[at(v)] = m_relative[at(v)] + 2 * kEpsilon * (std::fabs(power) + 1.0);
}

bool ProductEngine::printedMatches(int v, const ExactDecimal& printed, std::string& actual) {
  std::vector<std::int32_t> links;
  const bool ok = matches(
      printed, m_isZero[at(v)], m_log[at(v)], m_error[at(v)],
      [&] {
        m_tree.branchLinks(1, v, links);
        return links;
      },
      divides(), m_tree.depth[at(v)]);
  if (!ok) actual = text(m_isZero[at(v)], m_log[at(v)]);
  return ok;
}

bool ProductEngine::linkPrintedMatches(std::int32_t link, const ExactDecimal& printed,
                                       std::string& actual) {
  // The value printed for an arc of a cycle is its link's value w, not the factor 1/w of ÷.
  const auto i = static_cast<std::size_t>(link);
  const double lnW = divides() ? -m_gain[i] : m_gain[i];
  const bool ok = matches(
      printed, zeroLink(i), lnW, gainError(i), [&] { return std::vector<std::int32_t>{link}; },
      false, 1);
  if (!ok) actual = text(zeroLink(i), lnW);
  return ok;
}

bool ProductEngine::improves(int u, std::int32_t link, int v) {
  const auto i = static_cast<std::size_t>(link);
  const bool max = m_net.maximises();
  const double g = zeroLink(i) ? kZeroGain : m_gain[i];
  const double diff = m_log[at(u)] + g - m_log[at(v)];
  // Far from a tie, and no zero on either side: the logarithms decide.
  if (g != kZeroGain && !m_isZero[at(u)] && !m_isZero[at(v)]) {
    const double rough = m_error[at(u)] + m_error[at(v)] + 1e-6 * (1.0 + std::fabs(m_log[at(v)]));
    if (diff > rough) return max;
    if (diff < -rough) return !max;
  }
  const bool candidateZero = m_isZero[at(u)] || zeroLink(i);
  if (candidateZero || m_isZero[at(v)]) {
    if (candidateZero && m_isZero[at(v)]) return false;
    return candidateZero ? !max : max;  // 0 is the smallest value
  }
  const double bound =
      m_error[at(u)] + m_error[at(v)] + gainError(i) +
      4 * kEpsilon * (std::fabs(m_log[at(u)]) + std::fabs(m_gain[i]) + std::fabs(m_log[at(v)])) +
      1e-300;
  const int c = compareNear(diff, bound, u, {link}, v, {});
  return max ? c > 0 : c < 0;
}

bool ProductEngine::betterThan(int u, std::int32_t link, int x, std::int32_t xLink) {
  const auto i = static_cast<std::size_t>(link), j = static_cast<std::size_t>(xLink);
  const bool max = m_net.maximises();
  const bool zeroA = m_isZero[at(u)] || zeroLink(i), zeroB = m_isZero[at(x)] || zeroLink(j);
  if (zeroA || zeroB) {
    if (zeroA == zeroB) return false;
    return zeroA ? !max : max;  // 0 is the smallest value
  }
  const double diff = m_log[at(u)] + m_gain[i] - m_log[at(x)] - m_gain[j];
  const double bound = m_error[at(u)] + m_error[at(x)] + gainError(i) + gainError(j) +
                       4 * kEpsilon *
                           (std::fabs(m_log[at(u)]) + std::fabs(m_gain[i]) +
                            std::fabs(m_log[at(x)]) + std::fabs(m_gain[j])) +
                       1e-300;
  const int c = compareNear(diff, bound, u, {link}, x, {xLink});
  return max ? c > 0 : c < 0;
}

std::string ProductEngine::extendedText(int u, std::int32_t link) {
  const auto i = static_cast<std::size_t>(link);
  return text(m_isZero[at(u)] || zeroLink(i), m_log[at(u)] + m_gain[i]);
}

int ProductEngine::cycleEffect(const std::vector<std::int32_t>& links) {
  double sum = 0.0, bound = 1e-300;
  bool zero = false;
  for (const std::int32_t i : links) {
    sum += m_gain[static_cast<std::size_t>(i)];
    bound += gainError(static_cast<std::size_t>(i)) + 2 * kEpsilon * std::fabs(sum);
    zero = zero || zeroLink(static_cast<std::size_t>(i));
  }
  int c = 0;  // the value round the cycle against 1
  if (zero)
    c = -1;
  else if (sum > bound)
    c = 1;
  else if (sum < -bound)
    c = -1;
  else
    c = compareProducts(links, {});
  return m_net.maximises() ? c : -c;
}

std::string ProductEngine::cycleValueText(const std::vector<std::int32_t>& links) {
  double sum = 0.0;
  bool zero = false;
  for (const std::int32_t i : links) {
    sum += m_gain[static_cast<std::size_t>(i)];
    zero = zero || zeroLink(static_cast<std::size_t>(i));
  }
  if (!zero && compareProducts(links, {}) == 0) return "exactly 1";
  return text(zero, sum);
}

void ProductEngine::productOf(const std::vector<std::int32_t>& links, ExactInteger& mantissa,
                              int& exponent) const {
  mantissa = ExactInteger(1);
  exponent = 0;
  for (const std::int32_t i : links) {
    const ExactDecimal d = m_net.exactOf(static_cast<std::size_t>(i));
    mantissa *= d.mantissa;
    exponent += d.exponent;
  }
}

int ProductEngine::compareNear(double diff, double bound, int u, std::vector<std::int32_t> left,
                               int x, std::vector<std::int32_t> right) {
  if (diff > bound) return 1;
  if (diff < -bound) return -1;
  const int top = m_tree.commonAncestor(u, x);
  m_tree.branchLinks(top, u, left);
  m_tree.branchLinks(top, x, right);
  return compareProducts(std::move(left), std::move(right));
}

void ProductEngine::cancelCommon(std::vector<std::int32_t>& left,
                                 std::vector<std::int32_t>& right) const {
  // Values that need no ExactInteger, and are not 0, cancel when equal; the others come last, in
  // an order of their own.
  const auto key = [&](std::int32_t i) {
    const LinkValue v = m_net.valueOf(static_cast<std::size_t>(i));
    const bool plain = v.big < 0 && v.mantissa != 0;
    return std::tuple{!plain, plain ? v.mantissa : std::int64_t{i}, plain ? v.exponent : 0};
  };
  dropSharedFactors(
      left, right, [&](std::int32_t x, std::int32_t y) { return key(x) < key(y); },
      [&](std::int32_t x) { return !std::get<0>(key(x)); });
}

int ProductEngine::compareProducts(std::vector<std::int32_t> left,
                                   std::vector<std::int32_t> right) const {
  // Paths that tie are mostly the same values in another order (a ladder of 0.5): their
  // products, thousands of digits long, need never be formed.
  cancelCommon(left, right);
  ExactInteger a, b;
  int ea = 0, eb = 0;
  productOf(left, a, ea);
  productOf(right, b, eb);
  const int low = std::min(ea, eb);
  a.timesPowerOfTen(ea - low);
  b.timesPowerOfTen(eb - low);
  const int c = compare(a, b);
  return divides() ? -c : c;
}

namespace {

// The values that print as P to the six significant digits of "%.6g": P - below ... P + above,
// with above = 5 · 10^(decade - 6) and below the same, or a tenth of it when P is a power of 10
// (the values just under it print with one digit more after the point). A solver that prints
// more digits is held to the same six.
struct PrintedCell {
  ExactDecimal printed;
  int decade = 0;  // floor(log10 P)
  int unit = 0;  // the cell's half widths are 5 · 10^unit above and 5 · 10^(unit - lowered) below
  bool lowered = false;
};

PrintedCell cellOf(const ExactDecimal& printed) {
  const std::string digits = printed.mantissa.abs().toString();
  const std::size_t trailing = digits.size() - 1 - digits.find_last_not_of('0');
  const int shown = static_cast<int>(digits.size() - trailing);
  const int decade = static_cast<int>(digits.size()) - 1 + printed.exponent;
  return {printed, decade, decade - 6, shown == 1 && digits.front() == '1'};
}

// 2^50: the solver's printed products are within (k + 1) / 2^50 of the exact value, k links.
constexpr std::int64_t kBoundScale = std::int64_t{1} << 50;

// Whether the cell meets [V (1 - beta), V (1 + beta)], beta = (k + 1) / 2^50, exactly: with
// V = M · 10^t, or 10^-t / M for the inverse (then both sides are multiplied by M).
bool cellMeets(const PrintedCell& cell, const ExactInteger& m, int t, bool inverse, int links) {
  const int low = std::min({cell.printed.exponent, inverse ? -t : t, cell.unit - 1});
  ExactInteger p = cell.printed.mantissa, half(5), halfBelow(5);
  p.timesPowerOfTen(cell.printed.exponent - low);
  half.timesPowerOfTen(cell.unit - low);
  halfBelow.timesPowerOfTen(cell.unit - (cell.lowered ? 1 : 0) - low);
  ExactInteger top = p + half, bottom = p - halfBelow, value;
  if (inverse) {
    top = top * m;
    bottom = bottom * m;
    value = ExactInteger::powerOfTen(-t - low);
  } else {
    value = m;
    value.timesPowerOfTen(t - low);
  }
  const auto spread = static_cast<std::int64_t>(links) + 1;
  // bottom ≤ V (1 + beta) and V (1 - beta) ≤ top, each side times 2^50.
  return compare(bottom * ExactInteger(kBoundScale), value * ExactInteger(kBoundScale + spread)) <=
             0 &&
         compare(value * ExactInteger(kBoundScale - spread), top * ExactInteger(kBoundScale)) <= 0;
}

}  // namespace

// A printed value passes when it is what a solver that rounds correctly prints for some value
// within (k + 1) / 2^50 of the exact one (k links): the correct rounding, and beside a rounding
// boundary both neighbours. The logarithms decide when they are clear of the cell's edges.
template <class Links>
bool ProductEngine::matches(const ExactDecimal& printed, bool zero, double lnValue, double error,
                            Links branch, bool inverse, int links) const {
  const int s = printed.mantissa.sign();
  if (s <= 0 || zero) return s == 0 && zero;
  const PrintedCell cell = cellOf(printed);
  const double log10P = printed.mantissa.log10Magnitude() + printed.exponent;
  const double above = 5 * std::pow(10.0, cell.unit - log10P);  // relative to P
  const double below = cell.lowered ? above / 10 : above;
  const double beta = static_cast<double>(links + 1) / static_cast<double>(kBoundScale);
  const double x = lnValue - log10P * std::log(10.0);  // ln V - ln P
  const double delta =
      error + 8 * kEpsilon * (std::fabs(lnValue) + std::fabs(log10P) * 2.31 + 1.0) + 1e-12 * beta;
  // In logarithms the cell is lo ... hi around ln P and the values within the bound are
  // ln V ± beta, ln V within delta of x: they meet for every such ln V, or for none.
  const double hi = std::log1p(above), lo = std::log1p(-below);
  if (x + delta - beta < hi * (1 - 1e-9) && x - delta + beta > lo * (1 - 1e-9)) return true;
  if (x + beta * 1.01 + delta < lo * (1 + 1e-9) || x - beta * 1.01 - delta > hi * (1 + 1e-9))
    return false;
  ExactInteger m;
  int t = 0;
  productOf(branch(), m, t);
  return cellMeets(cell, m, t, inverse, links);
}

std::string ProductEngine::text(bool zero, double lnValue) {
  if (zero) return "0";
  std::string out;
  if (std::fabs(lnValue) < 700.0)
    appendGeneral6(out, std::exp(lnValue));
  else
    appendGeneral6FromLog10(out, static_cast<long double>(lnValue) / std::log(10.0L));
  return out;
}

ValueEngine makeEngine(const Network& net, const Tree& tree) {
  if (!net.additive()) return ValueEngine(std::in_place_type<ProductEngine>, net, tree);
  // Whole units of the finest decimal, at least thousandths; Int128 when every value is below
  // 10^18 of them (2^62 and more to spare).
  int scale = 3;
  for (std::size_t i = 0; i < net.links.size(); ++i)
    scale = std::max(scale, -net.links.exact(i).exponent);
  bool fits = scale <= 18;
  for (std::size_t i = 0; fits && i < net.links.size(); ++i) {
    const LinkValue v = net.valueOf(i);
    fits = v.mantissa == 0 || digitsOf(v.mantissa) + v.exponent + scale <= 18;
  }
  if (fits) return ValueEngine(std::in_place_type<SumEngine<Int128>>, net, scale);
  return ValueEngine(std::in_place_type<SumEngine<ExactInteger>>, net, scale);
}

}  // namespace kestrane::solver::check
