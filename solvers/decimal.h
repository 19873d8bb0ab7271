// SPDX-License-Identifier: GPL-3.0-or-later
// Link values as the data files write them: read with atof semantics, and also as an exact count of
// thousandths when the text has at most three decimals, so sums of such values are exact; written
// as
// "%.3f" for sums and "%.6g" for products.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kestrane::solver {

// A decimal of at most 18 significant digits exactly as its text gives it: mantissa × 10^exponent,
// the mantissa without trailing zeros (0 is {0, 0}). Small enough to keep one per link.
struct ShortDecimal {
  std::int64_t mantissa = 0;
  int exponent = 0;
  bool operator==(const ShortDecimal&) const = default;
};

// The same value in that form: the mantissa's trailing zeros moved into the exponent.
inline ShortDecimal withoutTrailingZeros(ShortDecimal d) {
  if (d.mantissa == 0) return {};
  for (; d.mantissa % 10 == 0; d.mantissa /= 10) ++d.exponent;
  return d;
}

struct DecimalValue {
  double value = 0.0;                 // what atof gives
  std::optional<std::int64_t> milli;  // value × 1000 exactly, when the text allows it
  // The text's exact value: a plain decimal of at most 18 significant digits whose value atof
  // reads (not a hexadecimal number, an infinity or the like).
  std::optional<ShortDecimal> exact;
};

// atof semantics: leading blanks skipped, the longest number prefix read, no number gives 0.
DecimalValue parseDecimal(std::string_view text);

// The number of decimals of an exact value (0 for a whole number).
inline int decimalsOf(const ShortDecimal& d) { return d.exponent < 0 ? -d.exponent : 0; }

// The exact value in thousandths, when it has at most three decimals and at most 10^15 of them.
std::optional<std::int64_t> milliOf(const ShortDecimal& d);

// The double nearest the exact value, as strtod rounds its text (0 for a mantissa of 0).
double doubleOf(const ShortDecimal& d);

// "%.3f" of milli / 1000, exactly.
void appendMilli(std::string& out, std::int64_t milli);
// "%.3f" and "%.6g" of a double.
void appendFixed3(std::string& out, double value);
void appendGeneral6(std::string& out, double value);
// "%.6g" of a positive value known as 10^log10Value, for values beyond the range of a double.
void appendGeneral6FromLog10(std::string& out, long double log10Value);

}  // namespace kestrane::solver
