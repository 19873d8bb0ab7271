// SPDX-License-Identifier: GPL-3.0-or-later
#include "solvers/decimal.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "formats/digit_pairs.h"

namespace kestrane::solver {

namespace {

bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
bool isDigit(char c) { return c >= '0' && c <= '9'; }

constexpr std::int64_t kMilliLimit = 1'000'000'000'000'000;         // 10^15 thousandths
constexpr std::int64_t kMantissaLimit = 1'000'000'000'000'000'000;  // 18 significant digits

// The exact value of a plain decimal text ([sign] digits [. digits] [e [sign] digits]), read up to
// the first character that is not part of it; no number at all reads as 0. Nothing when it has
// more than 18 significant digits.
std::optional<ShortDecimal> exactDecimal(std::string_view s) {
  std::size_t i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  std::int64_t mantissa = 0;
  int pendingZeros = 0;  // zeros after the last nonzero digit, not yet in the mantissa
  int fractionDigits = 0;
  int digits = 0;
  bool overflow = false;
  auto takeDigit = [&](char c) {
    ++digits;
    if (c == '0') {
      pendingZeros += mantissa != 0;
      return;
    }
    for (; pendingZeros >= 0 && !overflow; --pendingZeros) {
      overflow = mantissa > (kMantissaLimit - 1) / 10;
      mantissa *= overflow ? 1 : 10;
    }
    pendingZeros = 0;
    mantissa += c - '0';
    overflow = overflow || mantissa >= kMantissaLimit;
  };
  for (; i < s.size() && isDigit(s[i]); ++i) takeDigit(s[i]);
  if (i < s.size() && s[i] == '.')
    for (++i; i < s.size() && isDigit(s[i]); ++i, ++fractionDigits) takeDigit(s[i]);
  if (digits == 0 || mantissa == 0) return ShortDecimal{};
  if (overflow) return std::nullopt;
  int exponent = 0;
  if (i + 1 < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    std::size_t j = i + 1;
    bool expNegative = false;
    if (s[j] == '+' || s[j] == '-') expNegative = s[j++] == '-';
    if (j < s.size() && isDigit(s[j])) {
      for (; j < s.size() && isDigit(s[j]); ++j)
        exponent = exponent > 100000 ? exponent : exponent * 10 + (s[j] - '0');
      exponent = expNegative ? -exponent : exponent;
    }
  }
  return ShortDecimal{negative ? -mantissa : mantissa, exponent + pendingZeros - fractionDigits};
}

// [sign] digits [. up to three digits], then nothing that strtod would read on: the common case,
// whose value needs no strtod.
bool isPlainThousandths(std::string_view s) {
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  const std::size_t digitsStart = i;
  while (i < s.size() && isDigit(s[i])) ++i;
  if (i == digitsStart || i - digitsStart > 15) return false;
  if (i < s.size() && s[i] == '.') {
    const std::size_t fraction = ++i;
    while (i < s.size() && isDigit(s[i])) ++i;
    if (i - fraction > 3) return false;
  }
  return i == s.size() || (s[i] != 'e' && s[i] != 'E' && s[i] != 'x' && s[i] != 'X');
}

// [sign] digits [. digits], then nothing that strtod would read on (no exponent, no hexadecimal
// prefix): a plain decimal, which std::from_chars rounds as strtod does, without a copy of the
// text or the locale.
bool isPlainDecimal(std::string_view s) {
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  const std::size_t digitsStart = i;
  while (i < s.size() && isDigit(s[i])) ++i;
  if (i == digitsStart) return false;
  if (i < s.size() && s[i] == '.') {
    const std::size_t fraction = ++i;
    while (i < s.size() && isDigit(s[i])) ++i;
    if (i == fraction) return false;
  }
  return i == s.size() || (s[i] != 'e' && s[i] != 'E' && s[i] != 'x' && s[i] != 'X');
}

constexpr std::uint64_t kExactDoubleLimit = std::uint64_t{1} << 53;
constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                   1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int kLargestExactPower = 22;

// The common shape of a link value, read in one pass: digits, and after a point at least one more,
// 19 digits in all at most, and then nothing that strtod would read on (no exponent, no
// hexadecimal prefix). False for any other text, which the general reading takes.
bool readPlain(std::string_view s, DecimalValue& result) {
  std::size_t i = 0;
  std::uint64_t digits = 0;
  constexpr std::size_t kMostDigits = 19;
  for (; i < s.size() && isDigit(s[i]); ++i) {
    if (i == kMostDigits) return false;
    digits = digits * 10 + static_cast<unsigned>(s[i] - '0');
  }
  if (i == 0) return false;
  int fractionDigits = 0;
  if (i < s.size() && s[i] == '.') {
    const std::size_t fraction = ++i;
    for (; i < s.size() && isDigit(s[i]); ++i) {
      if (i - 1 == kMostDigits) return false;
      digits = digits * 10 + static_cast<unsigned>(s[i] - '0');
    }
    if (i == fraction) return false;
    fractionDigits = static_cast<int>(i - fraction);
  }
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'x' || s[i] == 'X')) return false;
  if (digits >= static_cast<std::uint64_t>(kMantissaLimit)) return false;
  const ShortDecimal d = withoutTrailingZeros({static_cast<std::int64_t>(digits), -fractionDigits});
  result.exact = d;
  result.milli = milliOf(d);
  if (digits < kExactDoubleLimit && fractionDigits <= kLargestExactPower) {
    // Both operands are exact, so the quotient is rounded once, to the double nearest the
    // decimal: what strtod gives.
    result.value = static_cast<double>(digits) / kPowersOfTen[fractionDigits];
  } else if (std::from_chars(s.data(), s.data() + i, result.value).ec != std::errc()) {
    return false;
  }
  return true;
}

}  // namespace

std::optional<std::int64_t> milliOf(const ShortDecimal& d) {
  int scale = d.exponent + 3;
  if (scale < 0) return std::nullopt;
  std::int64_t magnitude = d.mantissa < 0 ? -d.mantissa : d.mantissa;
  for (; scale > 0 && magnitude != 0; --scale) {
    if (magnitude > kMilliLimit / 10) return std::nullopt;
    magnitude *= 10;
  }
  if (magnitude > kMilliLimit) return std::nullopt;
  return d.mantissa < 0 ? -magnitude : magnitude;
}

double doubleOf(const ShortDecimal& d) {
  if (d.mantissa == 0) return 0.0;
  const std::uint64_t magnitude = d.mantissa < 0 ? 0 - static_cast<std::uint64_t>(d.mantissa)
                                                 : static_cast<std::uint64_t>(d.mantissa);
  double value = 0.0;
  if (magnitude < kExactDoubleLimit && d.exponent >= -kLargestExactPower &&
      d.exponent <= kLargestExactPower) {
    value = static_cast<double>(magnitude);
    value = d.exponent < 0 ? value / kPowersOfTen[-d.exponent] : value * kPowersOfTen[d.exponent];
  } else {
    char text[48];
    char* end = std::to_chars(text, text + 24, magnitude).ptr;
    *end++ = 'e';
    end = std::to_chars(end, text + sizeof text - 1, d.exponent).ptr;
    *end = '\0';
    if (std::from_chars(text, end, value).ec != std::errc()) value = std::strtod(text, nullptr);
  }
  return d.mantissa < 0 ? -value : value;
}

DecimalValue parseDecimal(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size() && isSpace(text[start])) ++start;
  text.remove_prefix(start);
  DecimalValue result;
  if (readPlain(text, result)) return result;
  result.exact = exactDecimal(text);
  if (result.exact) result.milli = milliOf(*result.exact);
  if (result.milli && isPlainThousandths(text)) {
    // milli / 1000 is rounded once, to the double nearest the decimal: what strtod gives.
    result.value = static_cast<double>(*result.milli) / 1000.0;
    return result;
  }
  if (result.exact && isPlainDecimal(text)) {
    const char* begin = text.data() + (text[0] == '+');
    if (std::from_chars(begin, text.data() + text.size(), result.value).ec == std::errc())
      return result;
  }
  const std::string number(text);  // strtod needs the terminating NUL
  result.value = std::strtod(number.c_str(), nullptr);
  // Hex, infinities and the like are not plain decimals: keep the exact value only when it is
  // the value that atof read.
  if (result.exact) {
    const double fromText = static_cast<double>(result.exact->mantissa) *
                            std::pow(10.0, static_cast<double>(result.exact->exponent));
    if (std::isnan(result.value) || (std::isinf(result.value) && !std::isinf(fromText)) ||
        (std::isfinite(fromText) &&
         std::fabs(fromText - result.value) > 1e-9 * std::fmax(1e-300, std::fabs(result.value)))) {
      result.exact.reset();
      result.milli.reset();
    }
  }
  if (!std::isfinite(result.value)) result.milli.reset();
  return result;
}

void appendMilli(std::string& out, std::int64_t milli) {
  if (milli < 0) out += '-';
  const std::uint64_t magnitude = milli < 0 ? 0 - static_cast<std::uint64_t>(milli) : milli;
  char buf[32];
  auto end = std::to_chars(buf, buf + sizeof buf, magnitude / 1000).ptr;
  out.append(buf, end);
  const unsigned fraction = static_cast<unsigned>(magnitude % 1000);
  out += '.';
  out += static_cast<char>('0' + fraction / 100);
  out += static_cast<char>('0' + fraction / 10 % 10);
  out += static_cast<char>('0' + fraction % 10);
}

void appendFixed3(std::string& out, double value) {
  char buf[400];
  auto end = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, 3).ptr;
  out.append(buf, end);
}

namespace {

// 10^k for k from 0 to 22, every one exact in a double.
constexpr auto kExactPowers = [] {
  std::array<double, 23> p{};
  p[0] = 1.0;
  for (std::size_t k = 1; k < p.size(); ++k) p[k] = p[k - 1] * 10.0;
  return p;
}();

// The six significant digits of "%.6g" of a positive value and the decimal exponent of the first,
// when one multiplication or division by an exact power of ten settles them: that rounds once,
// by less than 2^-33 of the scaled value, so a fraction farther than 10^-6 from a half rounds as
// the exact value does. Anything nearer a rounding boundary, or too large or small for an exact
// power, is left to the exact conversion (nullopt).
struct SixDigits {
  std::uint32_t digits;  // 100000 to 999999
  int exponent;
};
std::optional<SixDigits> sixDigits(double value) {
  if (!(value > 0.0) || !std::isfinite(value)) return std::nullopt;
  // value is in [2^binary, 2^(binary + 1)); binary · log10 2 rounded down, by 78913 / 2^18, is
  // floor(log10 value) or one below it. Subnormal values are left to the exact conversion.
  const int biased = static_cast<int>(std::bit_cast<std::uint64_t>(value) >> 52);
  if (biased == 0) return std::nullopt;
  const int exponent = ((biased - 1023) * 78913) >> 18;
  const int shift = 5 - exponent;
  if (shift < -22 || shift > 22) return std::nullopt;
  double scaled = shift >= 0 ? value * kExactPowers[static_cast<std::size_t>(shift)]
                             : value / kExactPowers[static_cast<std::size_t>(-shift)];
  int at = exponent;
  if (scaled >= 1e6) {  // the exponent was one too low
    scaled /= 10.0;     // a second rounding, still far below the margin
    ++at;
  }
  auto digits = static_cast<std::uint32_t>(scaled);  // scaled is at least 10^5
  const double fraction = scaled - digits;
  if (std::fabs(fraction - 0.5) < 1e-6) return std::nullopt;
  if (fraction > 0.5) ++digits;
  if (digits == 1000000) digits = 100000, ++at;
  if (digits < 100000 || digits > 999999) return std::nullopt;
  return SixDigits{digits, at};
}

// "%.6g" of the digits: fixed for exponents from -4 to 5, else d.ddddde±XX, trailing zeros of
// the fraction dropped, and the point with them.
void appendSixDigits(std::string& out, SixDigits d) {
  char digits[6];
  std::copy_n(&formats::kDigitPairs[2 * (d.digits / 10000)], 2, digits);
  std::copy_n(&formats::kDigitPairs[2 * (d.digits / 100 % 100)], 2, digits + 2);
  std::copy_n(&formats::kDigitPairs[2 * (d.digits % 100)], 2, digits + 4);
  int last = 5;  // the last significant digit
  while (last > 0 && digits[last] == '0') --last;
  char text[24];
  char* p = text;
  if (d.exponent >= 0 && d.exponent < 6) {
    std::copy_n(digits, d.exponent + 1, p);
    p += d.exponent + 1;
    if (last > d.exponent) {
      *p++ = '.';
      p = std::copy(digits + d.exponent + 1, digits + last + 1, p);
    }
  } else if (d.exponent < 0 && d.exponent >= -4) {
    *p++ = '0';
    *p++ = '.';
    p = std::fill_n(p, -1 - d.exponent, '0');
    p = std::copy(digits, digits + last + 1, p);
  } else {
    *p++ = digits[0];
    if (last > 0) {
      *p++ = '.';
      p = std::copy(digits + 1, digits + last + 1, p);
    }
    *p++ = 'e';
    *p++ = d.exponent < 0 ? '-' : '+';
    const int e = d.exponent < 0 ? -d.exponent : d.exponent;
    if (e >= 100) *p++ = static_cast<char>('0' + e / 100);
    std::copy_n(&formats::kDigitPairs[2 * (e % 100)], 2, p);
    p += 2;
  }
  out.append(text, p);
}

}  // namespace

// The exact conversion of the library is a tenth of a microsecond a value, most of the route
// file's time under × and ÷; the quick path gives the same text (a test compares them).
void appendGeneral6(std::string& out, double value) {
  if (const auto d = sixDigits(value)) return appendSixDigits(out, *d);
  char buf[64];
  auto end = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 6).ptr;
  out.append(buf, end);
}

void appendGeneral6FromLog10(std::string& out, long double log10Value) {
  long double exponent = std::floor(log10Value);
  long double mantissa = std::round(std::pow(10.0L, log10Value - exponent) * 1e5L) / 1e5L;
  if (mantissa >= 10.0L) {
    mantissa /= 10.0L;
    exponent += 1.0L;
  }
  char buf[64];
  int n = std::snprintf(buf, sizeof buf, "%.5Lf", mantissa);
  while (n > 1 && buf[n - 1] == '0') --n;
  if (n > 1 && buf[n - 1] == '.') --n;
  out.append(buf, static_cast<std::size_t>(n));
  const long long e = static_cast<long long>(exponent);
  n = std::snprintf(buf, sizeof buf, "e%c%02lld", e < 0 ? '-' : '+', e < 0 ? -e : e);
  out.append(buf, static_cast<std::size_t>(n));
}

}  // namespace kestrane::solver
