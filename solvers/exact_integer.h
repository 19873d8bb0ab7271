// SPDX-License-Identifier: GPL-3.0-or-later
// Whole numbers of any size, and decimals as such a number times a power of ten: what deciding a
// question about decimal link values exactly needs (a sum of many decimals, a product of a long
// chain of them) when 64 or 128 bits no longer hold the result.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrane::solver {

class ExactInteger {
 public:
  ExactInteger() = default;
  ExactInteger(std::int64_t value);  // NOLINT: a whole number is an exact integer

  static ExactInteger powerOfTen(int exponent);  // exponent >= 0

  int sign() const { return m_limbs.empty() ? 0 : (m_negative ? -1 : 1); }
  bool isZero() const { return m_limbs.empty(); }
  ExactInteger abs() const;
  // The value when it fits in 64 bits.
  std::optional<std::int64_t> toInt64() const;
  double toDouble() const;
  // log10 of the magnitude, for a value that is not zero; good to about 15 digits at any size.
  double log10Magnitude() const;
  std::string toString() const;

  ExactInteger operator-() const;
  ExactInteger& operator+=(const ExactInteger& other);
  ExactInteger& operator-=(const ExactInteger& other);
  ExactInteger& operator*=(const ExactInteger& other);
  ExactInteger& timesPowerOfTen(int exponent);  // exponent >= 0

  friend ExactInteger operator+(ExactInteger a, const ExactInteger& b) { return a += b; }
  friend ExactInteger operator-(ExactInteger a, const ExactInteger& b) { return a -= b; }
  friend ExactInteger operator*(ExactInteger a, const ExactInteger& b) { return a *= b; }

  // -1, 0 or 1.
  friend int compare(const ExactInteger& a, const ExactInteger& b);
  friend bool operator==(const ExactInteger& a, const ExactInteger& b) {
    return compare(a, b) == 0;
  }
  friend bool operator<(const ExactInteger& a, const ExactInteger& b) { return compare(a, b) < 0; }

 private:
  static int compareMagnitude(const std::vector<std::uint32_t>& a,
                              const std::vector<std::uint32_t>& b);
  void addMagnitude(const std::vector<std::uint32_t>& other);
  void subtractMagnitude(const std::vector<std::uint32_t>& other);  // |this| >= |other|
  void multiplySmall(std::uint32_t factor);
  void trim();

  std::vector<std::uint32_t> m_limbs;  // least significant first, no leading zero limbs
  bool m_negative = false;
};

// A decimal: mantissa × 10^exponent, exactly.
struct ExactDecimal {
  ExactInteger mantissa;
  int exponent = 0;
  // The exponent of the text's last digit ("1.500" gives -3), before trailing zeros are dropped.
  int lastDigitExponent = 0;
};

// A plain decimal text: [sign] digits [. digits] [e [sign] digits], the whole text; nothing else.
std::optional<ExactDecimal> parseExactDecimal(std::string_view text);

// The exact value of a finite double (every one is a decimal with finitely many digits).
ExactDecimal exactDecimalOf(double value);

// -1, 0 or 1, exactly.
int compare(const ExactDecimal& a, const ExactDecimal& b);

}  // namespace kestrane::solver
