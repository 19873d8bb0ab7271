// SPDX-License-Identifier: GPL-3.0-or-later
// A link line of the shape the programs write it, "%4d  %7d  %s" with a plain decimal value and a
// line end, read in one pass over its bytes: the common case of a large graph file, which then
// needs no splitting into fields, no atof and no copy. Any other line (blank, a sign, an exponent,
// a field not right-aligned, no line end, more than 18 digits) is left to the general reading,
// which reads it by the same rules and words its faults.
#pragma once

#include <cstdint>

#include "formats/layout.h"
#include "solvers/decimal.h"

namespace kestrane::solver {

struct PlainLinkLine {
  int a = 0;
  int b = 0;
  ShortDecimal value;  // without trailing zeros, as parseDecimal gives it
};

namespace detail {

inline bool isLineDigit(char c) { return c >= '0' && c <= '9'; }

// A field of blanks then at least one digit, right up to its end; read without a branch a
// character, since where the digits start differs from line to line.
template <int kCount>
bool readRightAligned(const char* p, int& out) {
  unsigned n = 0;
  bool digits = false, shaped = true;
  for (int i = 0; i < kCount; ++i) {
    const unsigned d = static_cast<unsigned>(static_cast<unsigned char>(p[i])) - unsigned{'0'};
    const bool digit = d < 10;
    shaped &= digit || (p[i] == ' ' && !digits);
    digits |= digit;
    n = digit ? n * 10 + d : n;
  }
  out = static_cast<int>(n);
  return shaped && digits;
}

}  // namespace detail

// Reads the line that starts at `p` (the text ends at `end`) when it has the common shape, and
// returns where the next line starts; nullptr when it has not, having read nothing.
inline const char* readPlainLinkLine(const char* p, const char* end, PlainLinkLine& out) {
  constexpr int kValue = static_cast<int>(formats::kLinkValueStart);
  constexpr int kFirst = formats::kLinkFirstNode.start, kFirstCount = formats::kLinkFirstNode.count;
  constexpr int kSecond = formats::kLinkSecondNode.start;
  constexpr int kSecondCount = formats::kLinkSecondNode.count;
  static_assert(kFirst + kFirstCount + 2 == kSecond && kSecond + kSecondCount + 2 == kValue);
  if (end - p < kValue + 2) return nullptr;
  if (p[kSecond - 2] != ' ' || p[kSecond - 1] != ' ' || p[kValue - 2] != ' ' ||
      p[kValue - 1] != ' ')
    return nullptr;
  if (!detail::readRightAligned<kFirstCount>(p + kFirst, out.a) ||
      !detail::readRightAligned<kSecondCount>(p + kSecond, out.b))
    return nullptr;
  // The value: digits, and after a point at least one more; 18 digits at most, so that the
  // mantissa is exact. Counted unsigned, which wraps rather than overflows on a longer field
  // that is then refused.
  constexpr int kMostDigits = 18;
  const char* q = p + kValue;
  std::uint64_t mantissa = 0;
  int digits = 0, fraction = 0;
  for (; q < end && detail::isLineDigit(*q); ++q, ++digits)
    mantissa = mantissa * 10 + static_cast<unsigned>(*q - '0');
  if (digits == 0) return nullptr;
  if (q < end && *q == '.') {
    const char* const point = q++;
    for (; q < end && detail::isLineDigit(*q); ++q, ++digits)
      mantissa = mantissa * 10 + static_cast<unsigned>(*q - '0');
    fraction = static_cast<int>(q - point - 1);
    if (fraction == 0) return nullptr;
  }
  if (digits > kMostDigits) return nullptr;
  if (q < end && *q == '\r') ++q;
  if (q == end || *q != '\n') return nullptr;
  out.value = withoutTrailingZeros({static_cast<std::int64_t>(mantissa), -fraction});
  return q + 1;
}

}  // namespace kestrane::solver
