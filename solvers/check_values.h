// SPDX-License-Identifier: GPL-3.0-or-later
// Path values under the problem's algebra, decided exactly, for the route checker (see
// route_check.h): sums in whole units (Int128 or integers of any size), products guided by sums of
// logarithms and decided by exact products of the decimals where the rounding leaves a doubt. A
// check holds one of them in a ValueEngine and visits it, so the certificate's loop over every
// link is compiled for each.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "solvers/check_lines.h"
#include "solvers/check_network.h"
#include "solvers/decimal.h"
#include "solvers/exact_integer.h"

namespace kestrane::solver::check {

using Int128 = __int128;
inline constexpr double kEpsilon = std::numeric_limits<double>::epsilon();

ExactInteger toExact(Int128 v);
inline const ExactInteger& toExact(const ExactInteger& v) { return v; }

inline int signOf(Int128 v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); }
inline int signOf(const ExactInteger& v) { return v.sign(); }

// Every engine answers the same questions:
//   extend(v, u, link)          v's value from its predecessor u's over the link of its arc
//   printedMatches(v, p, text)  whether p is v's branch value to the printed precision; `text`
//                               gets the value as route.dat would print it
//   linkPrintedMatches(l, p, text)  the same for a link's own value (the lines of a cycle)
//   improves(u, link, v)        whether the arc u -> v gives v a strictly better value
//   betterThan(u, link, x, xLink)  whether u's value over `link` beats x's over `xLink`
//   extendedText(u, link)       u's value over `link`, printed
//   cycleEffect(links)          +1 when going round makes a path better, 0 equal, -1 worse
//   cycleValueText(links)       what going round multiplies or adds, in words

// Sums (+ and -) in whole units of 10^-scale: Int128 when every link fits in 62 bits there, else
// integers of any size.
template <class Num>
class SumEngine {
 public:
  SumEngine(const Network& net, int scale) : m_net(net), m_scale(scale) {
    m_label.assign(static_cast<std::size_t>(net.nodeCount) + 1, Num(0));
  }

  void extend(int v, int u, std::int32_t link) { label(v) = label(u) + gain(link); }

  bool printedMatches(int v, const ExactDecimal& printed, std::string& actual) {
    if (matches(printed, label(v))) return true;
    actual = text(label(v));
    return false;
  }
  bool linkPrintedMatches(std::int32_t link, const ExactDecimal& printed, std::string& actual) {
    const Num w = value(link);
    if (matches(printed, w)) return true;
    actual = text(w);
    return false;
  }
  bool improves(int u, std::int32_t link, int v) {
    const Num candidate = label(u) + gain(link);
    return m_net.maximises() ? label(v) < candidate : candidate < label(v);
  }
  bool betterThan(int u, std::int32_t link, int x, std::int32_t xLink) {
    const Num a = label(u) + gain(link), b = label(x) + gain(xLink);
    return m_net.maximises() ? b < a : a < b;
  }
  std::string extendedText(int u, std::int32_t link) { return text(label(u) + gain(link)); }
  int cycleEffect(const std::vector<std::int32_t>& links) {
    const int c = signOf(total(links));
    return m_net.maximises() ? c : -c;
  }
  std::string cycleValueText(const std::vector<std::int32_t>& links) { return text(total(links)); }

 private:
  Num& label(int v) { return m_label[static_cast<std::size_t>(v)]; }
  // w in units of 10^-scale.
  Num value(std::int32_t link) const {
    const auto i = static_cast<std::size_t>(link);
    const LinkValue v = m_net.valueOf(i);
    if constexpr (std::is_same_v<Num, Int128>) {
      Int128 units = v.mantissa;  // fits: makeEngine saw to it
      for (int k = v.exponent + m_scale; k > 0; --k) units *= 10;
      return units;
    } else {
      ExactInteger units = m_net.exactOf(i).mantissa;
      units.timesPowerOfTen(v.exponent + m_scale);
      return units;
    }
  }
  Num gain(std::int32_t link) const {
    const Num w = value(link);
    return m_net.problem.op == Operator::Minus ? Num(0) - w : w;
  }
  Num total(const std::vector<std::int32_t>& links) const {
    Num sum(0);
    for (const std::int32_t i : links) sum = sum + gain(i);
    return sum;
  }
  // |printed - value| <= 0.0005: route.dat prints sums with three decimals.
  bool matches(const ExactDecimal& printed, const Num& value) const {
    if constexpr (std::is_same_v<Num, Int128>) {
      const auto p = printed.mantissa.toInt64();
      if (p && m_scale <= 3 && printed.exponent >= -3 && printed.exponent <= 15) {
        Int128 a = *p, b = value;
        for (int e = printed.exponent; e > -3; --e) a *= 10;
        for (int e = m_scale; e < 3; ++e) b *= 10;
        return a == b;  // both in thousandths: within half of one means equal
      }
    }
    const int low = std::min({printed.exponent, -m_scale, -3});
    ExactInteger a = printed.mantissa;
    a.timesPowerOfTen(printed.exponent - low);
    ExactInteger b = toExact(value);
    b.timesPowerOfTen(-m_scale - low);
    ExactInteger twice = (a - b).abs();
    twice += twice;
    return compare(twice, ExactInteger::powerOfTen(-3 - low)) <= 0;
  }
  std::string text(const Num& value) const {
    std::string out;
    if (m_scale <= 3) {
      ExactInteger milli = toExact(value);
      milli.timesPowerOfTen(3 - m_scale);
      if (auto small = milli.toInt64()) {
        appendMilli(out, *small);
        return out;
      }
    }
    appendFixed3(out, toExact(value).toDouble() / std::pow(10.0, m_scale));
    return out;
  }

  const Network& m_net;
  int m_scale;
  std::vector<Num> m_label;
};

// Products (x and /): guided by sums of logarithms with a bound on their rounding, decided with
// exact products of the decimals whenever the bound leaves the answer open.
class ProductEngine {
 public:
  ProductEngine(const Network& net, const Tree& tree);

  void extend(int v, int u, std::int32_t link);

  bool printedMatches(int v, const ExactDecimal& printed, std::string& actual);
  bool linkPrintedMatches(std::int32_t link, const ExactDecimal& printed, std::string& actual);
  bool improves(int u, std::int32_t link, int v);
  bool betterThan(int u, std::int32_t link, int x, std::int32_t xLink);
  std::string extendedText(int u, std::int32_t link);
  int cycleEffect(const std::vector<std::int32_t>& links);
  std::string cycleValueText(const std::vector<std::int32_t>& links);
  // v's branch passes a link of value 0.
  bool zeroAt(int v) const { return m_isZero[at(v)] != 0; }

 private:
  static std::size_t at(int v) { return static_cast<std::size_t>(v); }
  // Link i has the value 0 (only × allows it).
  bool zeroLink(std::size_t i) const { return m_net.isZero(i); }
  // The rounding of ln w: of the logarithm, and of w's decimal to a double.
  double gainError(std::size_t i) const { return 2 * kEpsilon * (std::fabs(m_gain[i]) + 1.0); }

  // The product of the links' factors (w for x, 1/w for /) as mantissa × 10^exponent of the
  // product of the w, kept as w: the caller knows the operator.
  void productOf(const std::vector<std::int32_t>& links, ExactInteger& mantissa,
                 int& exponent) const;
  // The sign of value(left) - value(right), each the value of a path over those links.
  // The sign of (value at u times the links `left`) against (value at x times `right`), whose
  // logarithms differ by `diff` within a rounding `bound`: outside the bound the logarithms
  // decide, inside it the exact products of the two tree paths from their common node.
  int compareNear(double diff, double bound, int u, std::vector<std::int32_t> left, int x,
                  std::vector<std::int32_t> right);
  int compareProducts(std::vector<std::int32_t> left, std::vector<std::int32_t> right) const;
  // Takes the links of equal value that both sides hold out of both.
  void cancelCommon(std::vector<std::int32_t>& left, std::vector<std::int32_t>& right) const;
  bool divides() const { return m_net.problem.op == Operator::Divide; }

  // Whether `printed` is what a solver may print for the value over `links` links (see the
  // definition); `branch()` gives them, for the exact decision.
  template <class Links>
  bool matches(const ExactDecimal& printed, bool zero, double lnValue, double error, Links branch,
               bool inverse, int links) const;
  static std::string text(bool zero, double lnValue);

  const Network& m_net;
  const Tree& m_tree;
  static constexpr double kZeroGain = -std::numeric_limits<double>::infinity();
  std::vector<double> m_gain;          // per link: ln w for x, -ln w for /
  std::vector<double> m_log, m_error;  // per node: ln of its value, and a bound on that's rounding
  std::vector<double> m_relative;      // per node: a bound on the relative error of m · 2^e
  std::vector<double> m_mantissa;      // per node: its value as m · 2^e, m in [0.5, 1)
  std::vector<std::int64_t> m_exponent;
  std::vector<std::uint8_t> m_isZero;
};

using ValueEngine = std::variant<SumEngine<Int128>, SumEngine<ExactInteger>, ProductEngine>;

// The engine for the network's algebra; products read branches from `tree`.
ValueEngine makeEngine(const Network& net, const Tree& tree);

}  // namespace kestrane::solver::check
