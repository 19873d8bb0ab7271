// SPDX-License-Identifier: GPL-3.0-or-later
#include "solvers/exact_integer.h"

#include <algorithm>
#include <cmath>

namespace kestrane::solver {

namespace {

// Does whole-number arithmetic of any size on base 2^32 limbs, kept least significant first beside
// a sign flag, and builds decimals on top as a mantissa times a power of ten. The signed operators
// settle the sign and leave the limb work to helpers that ignore it. Zero must be the empty vector
// with a clear flag, since sign(), isZero() and the size test in compareMagnitude depend on it;
// trim() restores that form. Decimals, read from text or from a double, are compared by bringing
// both mantissas to one exponent.
constexpr std::uint32_t kTenPower9 = 1'000'000'000;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

ExactInteger::ExactInteger(std::int64_t value) {
  m_negative = value < 0;
  // Negating in unsigned arithmetic also gives the magnitude of INT64_MIN, 2^63, which no int64_t
  // can hold.
  std::uint64_t magnitude =
      value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  // Zero runs no round and stays the empty vector; 2^32 + 5 becomes the limbs 5, 1.
  while (magnitude != 0) {
    m_limbs.push_back(static_cast<std::uint32_t>(magnitude));
    magnitude >>= 32;
  }
}

ExactInteger ExactInteger::powerOfTen(int exponent) {
  ExactInteger one(1);
  return one.timesPowerOfTen(exponent);
}

ExactInteger ExactInteger::abs() const {
  ExactInteger r = *this;
  r.m_negative = false;
  return r;
}

std::optional<std::int64_t> ExactInteger::toInt64() const {
  if (m_limbs.size() > 2) return std::nullopt;
  std::uint64_t magnitude = 0;
  for (std::size_t i = m_limbs.size(); i-- > 0;) magnitude = magnitude << 32 | m_limbs[i];
  // The bound is on the magnitude, so the accepted range is symmetric, ±(2^63 − 1), and negating v
  // below cannot overflow.
  if (magnitude > static_cast<std::uint64_t>(INT64_MAX)) return std::nullopt;
  const auto v = static_cast<std::int64_t>(magnitude);
  return m_negative ? -v : v;
}

double ExactInteger::toDouble() const {
  double value = 0.0;
  for (std::size_t i = m_limbs.size(); i-- > 0;) value = value * 4294967296.0 + m_limbs[i];
  return m_negative ? -value : value;
}

double ExactInteger::log10Magnitude() const {
  // The top three limbs carry more than a double's precision; the rest only shift it.
  const std::size_t n = m_limbs.size();
  double top = 0.0;
  // Each limb left out is a factor of 2^32: with five limbs, from is 2 and the result gains 64 ×
  // log10(2), about 19.27.
  const std::size_t from = n > 3 ? n - 3 : 0;
  for (std::size_t i = n; i-- > from;) top = top * 4294967296.0 + m_limbs[i];
  return std::log10(top) + static_cast<double>(from) * 32.0 * std::log10(2.0);
}

// Each round divides the whole number by 10^9, from the top limb down, and the final remainder is
// the next nine digits.
std::string ExactInteger::toString() const {
  if (m_limbs.empty()) return "0";
  std::vector<std::uint32_t> rest = m_limbs;
  std::vector<std::uint32_t> chunks;  // base 10^9, least significant first
  while (!rest.empty()) {
    std::uint64_t remainder = 0;
    for (std::size_t i = rest.size(); i-- > 0;) {
      const std::uint64_t t = remainder << 32 | rest[i];
      // The remainder carried in is below 10^9, so the quotient is below 2^32 and the cast loses
      // nothing.
      rest[i] = static_cast<std::uint32_t>(t / kTenPower9);
      remainder = t % kTenPower9;
    }
    chunks.push_back(static_cast<std::uint32_t>(remainder));
    while (!rest.empty() && rest.back() == 0) rest.pop_back();
  }
  std::string text = m_negative ? "-" : "";
  text += std::to_string(chunks.back());
  for (std::size_t i = chunks.size() - 1; i-- > 0;) {
    const std::string part = std::to_string(chunks[i]);
    // Chunks after the first need their leading zeros: 1000000005 is held as the chunks 5, 1 and
    // would otherwise print as "15".
    text.append(9 - part.size(), '0');
    text += part;
  }
  return text;
}

ExactInteger ExactInteger::operator-() const {
  ExactInteger r = *this;
  if (!r.isZero()) r.m_negative = !r.m_negative;
  return r;
}

int ExactInteger::compareMagnitude(const std::vector<std::uint32_t>& a,
                                   const std::vector<std::uint32_t>& b) {
  // More limbs means a larger magnitude only because neither side has zero limbs on top.
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  for (std::size_t i = a.size(); i-- > 0;)
    if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
  return 0;
}

void ExactInteger::addMagnitude(const std::vector<std::uint32_t>& other) {
  if (m_limbs.size() < other.size()) m_limbs.resize(other.size(), 0);
  std::uint64_t carry = 0;
  for (std::size_t i = 0; i < m_limbs.size(); ++i) {
    const std::uint64_t t = std::uint64_t{m_limbs[i]} + (i < other.size() ? other[i] : 0) + carry;
    m_limbs[i] = static_cast<std::uint32_t>(t);
    carry = t >> 32;
    // Past the other number's limbs only a carry can change anything, so the remaining limbs
    // already stand.
    if (carry == 0 && i >= other.size()) break;
  }
  if (carry) m_limbs.push_back(static_cast<std::uint32_t>(carry));
}

// Needs a magnitude at least as large as the other's, otherwise a borrow would be left over at the
// top. Equal magnitudes end as zero, with trim() clearing the sign.
void ExactInteger::subtractMagnitude(const std::vector<std::uint32_t>& other) {
  std::int64_t borrow = 0;
  for (std::size_t i = 0; i < m_limbs.size(); ++i) {
    std::int64_t t = std::int64_t{m_limbs[i]} - (i < other.size() ? other[i] : 0) - borrow;
    borrow = t < 0;
    if (t < 0) t += std::int64_t{1} << 32;
    m_limbs[i] = static_cast<std::uint32_t>(t);
    if (borrow == 0 && i >= other.size()) break;
  }
  trim();
}

void ExactInteger::multiplySmall(std::uint32_t factor) {
  std::uint64_t carry = 0;
  for (std::uint32_t& limb : m_limbs) {
    // Limb, factor and carry are each below 2^32, so the sum stays below 2^64.
    const std::uint64_t t = std::uint64_t{limb} * factor + carry;
    limb = static_cast<std::uint32_t>(t);
    carry = t >> 32;
  }
  if (carry) m_limbs.push_back(static_cast<std::uint32_t>(carry));
  trim();
}

void ExactInteger::trim() {
  while (!m_limbs.empty() && m_limbs.back() == 0) m_limbs.pop_back();
  if (m_limbs.empty()) m_negative = false;
}

ExactInteger& ExactInteger::operator+=(const ExactInteger& other) {
  if (other.isZero()) return *this;
  // A zero takes the other's sign here; its own clear flag would otherwise send a negative addend
  // to the subtraction.
  if (m_negative == other.m_negative || isZero()) {
    m_negative = other.m_negative;
    addMagnitude(other.m_limbs);
    return *this;
  }
  if (compareMagnitude(m_limbs, other.m_limbs) >= 0) {
    subtractMagnitude(other.m_limbs);
  } else {
    // The larger magnitude decides the sign, so the work starts from a copy of other: 3 + (−5)
    // takes 3 from the 5 of −5 and leaves −2.
    ExactInteger r = other;
    r.subtractMagnitude(m_limbs);
    *this = std::move(r);
  }
  return *this;
}

ExactInteger& ExactInteger::operator-=(const ExactInteger& other) { return *this += -other; }

ExactInteger& ExactInteger::operator*=(const ExactInteger& other) {
  if (isZero() || other.isZero()) {
    m_limbs.clear();
    m_negative = false;
    return *this;
  }
  std::vector<std::uint32_t> product(m_limbs.size() + other.m_limbs.size(), 0);
  for (std::size_t i = 0; i < m_limbs.size(); ++i) {
    std::uint64_t carry = 0;
    for (std::size_t j = 0; j < other.m_limbs.size(); ++j) {
      // At its largest this is (2^32 − 1)^2 + 2 × (2^32 − 1) = 2^64 − 1, which still fits.
      const std::uint64_t t = std::uint64_t{m_limbs[i]} * other.m_limbs[j] + product[i + j] + carry;
      product[i + j] = static_cast<std::uint32_t>(t);
      carry = t >> 32;
    }
    // Earlier rows end one limb lower, so this limb is still 0 and can be assigned rather than
    // added to.
    product[i + other.m_limbs.size()] = static_cast<std::uint32_t>(carry);
  }
  m_limbs = std::move(product);
  m_negative = m_negative != other.m_negative;
  trim();
  return *this;
}

ExactInteger& ExactInteger::timesPowerOfTen(int exponent) {
  // 10^9 is the largest power of ten in 32 bits. An exponent of 20 multiplies by it twice, then
  // once by 100; 0 changes nothing.
  for (; exponent >= 9; exponent -= 9) multiplySmall(kTenPower9);
  std::uint32_t rest = 1;
  for (; exponent > 0; --exponent) rest *= 10;
  if (rest != 1) multiplySmall(rest);
  return *this;
}

int compare(const ExactInteger& a, const ExactInteger& b) {
  if (a.sign() != b.sign()) return a.sign() < b.sign() ? -1 : 1;
  const int magnitude = ExactInteger::compareMagnitude(a.m_limbs, b.m_limbs);
  // Signs are equal here; among negatives the larger magnitude is the smaller number, so the
  // result flips.
  return a.m_negative ? -magnitude : magnitude;
}

std::optional<ExactDecimal> parseExactDecimal(std::string_view s) {
  std::size_t i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  ExactDecimal d;
  int digits = 0;
  std::uint32_t chunk = 0;  // digits gathered nine at a time
  int chunkDigits = 0;
  // Shifts the mantissa by the digits gathered, not by the size of chunk, so zeros count:
  // "1234567890.5" flushes 123456789, then "05" as × 100 + 5, giving 12345678905 with exponent −1.
  auto flush = [&] {
    if (chunkDigits == 0) return;
    d.mantissa.timesPowerOfTen(chunkDigits);
    d.mantissa += ExactInteger(chunk);
    chunk = 0;
    chunkDigits = 0;
  };
  auto take = [&](char c) {
    ++digits;
    chunk = chunk * 10 + static_cast<std::uint32_t>(c - '0');
    if (++chunkDigits == 9) flush();
  };
  for (; i < s.size() && isDigit(s[i]); ++i) take(s[i]);
  if (i < s.size() && s[i] == '.')
    for (++i; i < s.size() && isDigit(s[i]); ++i) {
      take(s[i]);
      --d.exponent;
    }
  flush();
  // One digit on either side of the point is enough: "5." and ".5" pass, "." and a lone sign do
  // not.
  if (digits == 0) return std::nullopt;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    bool expNegative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) expNegative = s[i++] == '-';
    if (i == s.size() || !isDigit(s[i])) return std::nullopt;
    // The cap keeps the next exponent * 10 + 9 within even a 32-bit long, while the loop still
    // consumes all the digits.
    long exponent = 0;
    for (; i < s.size() && isDigit(s[i]); ++i)
      exponent = std::min(exponent * 10 + (s[i] - '0'), 100'000'000L);
    if (exponent > 10'000'000)  // far beyond any value a file can mean
      return std::nullopt;
    d.exponent += static_cast<int>(expNegative ? -exponent : exponent);
  }
  if (i != s.size()) return std::nullopt;
  d.lastDigitExponent = d.exponent;
  if (negative) d.mantissa = -d.mantissa;
  return d;
}

ExactDecimal exactDecimalOf(double value) {
  // value = m × 2^e with m a whole number; for e < 0 that is m × 5^-e × 10^e.
  int e = 0;
  const double fraction = std::frexp(value, &e);
  // frexp leaves a fraction of at most 53 significant bits, so scaling by 2^53 gives a whole
  // number without rounding.
  auto m = static_cast<std::int64_t>(std::ldexp(fraction, 53));
  e -= 53;
  // Halving keeps the mantissa short: 0.75 comes down to m = 3, e = −2. Stopping at e = 0 leaves
  // whole values with exponent 0, so 6 stays 6.
  while (m != 0 && m % 2 == 0 && e < 0) {
    m /= 2;
    ++e;
  }
  ExactDecimal d;
  d.mantissa = ExactInteger(m);
  if (e >= 0) {
    for (; e > 0; --e) d.mantissa *= ExactInteger(2);
  } else {
    // 2^−1 is 5 × 10^−1, so each missing factor of 2 becomes a 5 here and a step in the exponent:
    // 3 × 2^−2 becomes 75 × 10^−2.
    for (int k = e; k < 0; ++k) d.mantissa *= ExactInteger(5);
    d.exponent = e;
  }
  d.lastDigitExponent = d.exponent;
  return d;
}

int compare(const ExactDecimal& a, const ExactDecimal& b) {
  // Scaling to the lower exponent only ever multiplies, so nothing is rounded: 1.5 against 1.25
  // becomes 150 against 125.
  const int low = std::min(a.exponent, b.exponent);
  ExactInteger x = a.mantissa, y = b.mantissa;
  x.timesPowerOfTen(a.exponent - low);
  y.timesPowerOfTen(b.exponent - low);
  return compare(x, y);
}

}  // namespace kestrane::solver
