// SPDX-License-Identifier: GPL-3.0-or-later
// The links of a network as the solver keeps them: one column per field, 9 bytes a link (the two
// nodes in 16 bits each, the exact decimal of the value as a 32-bit mantissa and an 8-bit
// exponent, and the rare value that needs more kept aside), so that a file of millions of links
// fits in little more memory than its arcs. The double that atof gives, the exact thousandths and
// the line number are derived from these; line numbers are stored only once the file has skipped
// a line (a blank one), since until then link i stands on line i + 1.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <optional>
#include <vector>

#include "solvers/decimal.h"

namespace kestrane::solver {

// One link as a whole record, for the readers that look at a few links at a time.
struct Link {
  int a = 0;
  int b = 0;
  double value = 0.0;
  std::optional<std::int64_t>
      milli;  // the value in exact thousandths, when it has at most 3 decimals
  int line = 0;
  std::optional<ShortDecimal>
      exact;  // the value as its text gives it; every link read from a file has it
};

class LinkTable {
 public:
  LinkTable() = default;
  // Whole records convert as they are, so that callers holding them (the generator's network, a
  // test's links) pass them where a table is asked for. A record without its exact value is
  // taken at its thousandths.
  LinkTable(const std::vector<Link>& records);  // NOLINT(google-explicit-constructor)

  std::size_t size() const { return m_a.size(); }
  bool empty() const { return m_a.empty(); }
  void reserve(std::size_t links);

  // A link read from line `line` of its file; `exact` is its value's decimal, `negativeZero` when
  // the text wrote its 0 with a minus sign (atof gives -0.0 then).
  // Node numbers must be below 65536 (condition.dat's four columns allow 9999).
  void add(int a, int b, ShortDecimal exact, int line, bool negativeZero = false) {
    if (a < 0 || a > kLargestNode || b < 0 || b > kLargestNode) nodeOutOfRange();
    if (!m_line.empty() || line != static_cast<int>(size()) + 1) addLine(line);
    m_a.push_back(static_cast<std::uint16_t>(a));
    m_b.push_back(static_cast<std::uint16_t>(b));
    if (exact.mantissa == 0) {
      m_mantissa.push_back(0);
      m_exponent.push_back(negativeZero ? 1 : 0);
    } else if (exact.mantissa > kWide && exact.mantissa <= kLargestSmall &&
               exact.exponent >= kLowestExponent && exact.exponent <= kHighestExponent) {
      m_mantissa.push_back(static_cast<std::int32_t>(exact.mantissa));
      m_exponent.push_back(static_cast<std::int8_t>(exact.exponent));
    } else {
      m_mantissa.push_back(kWide);
      m_exponent.push_back(0);
      m_wide.push_back({static_cast<std::uint32_t>(size() - 1), exact});
    }
  }

  int a(std::size_t i) const { return m_a[i]; }
  int b(std::size_t i) const { return m_b[i]; }
  ShortDecimal exact(std::size_t i) const {
    const std::int32_t m = m_mantissa[i];
    if (m == kWide) return wide(i);
    return {m, m == 0 ? 0 : m_exponent[i]};
  }
  // What atof gives for the value's text: the double nearest its decimal.
  double value(std::size_t i) const;
  int line(std::size_t i) const { return m_line.empty() ? static_cast<int>(i) + 1 : m_line[i]; }

  Link operator[](std::size_t i) const;
  std::vector<Link> records() const;

  // Iterates the links as whole records (by value).
  class Iterator {
   public:
    using iterator_category = std::input_iterator_tag;
    using value_type = Link;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = Link;
    Iterator(const LinkTable* table, std::size_t i) : m_table(table), m_i(i) {}
    Link operator*() const { return (*m_table)[m_i]; }
    Iterator& operator++() {
      ++m_i;
      return *this;
    }
    bool operator==(const Iterator& other) const { return m_i == other.m_i; }

   private:
    const LinkTable* m_table;
    std::size_t m_i;
  };
  Iterator begin() const { return {this, 0}; }
  Iterator end() const { return {this, size()}; }

 private:
  static constexpr int kLargestNode = std::numeric_limits<std::uint16_t>::max();
  // A mantissa of kWide says the value is kept aside, in m_wide.
  static constexpr std::int32_t kWide = std::numeric_limits<std::int32_t>::min();
  static constexpr std::int64_t kLargestSmall = std::numeric_limits<std::int32_t>::max();
  static constexpr int kLowestExponent = std::numeric_limits<std::int8_t>::min();
  static constexpr int kHighestExponent = std::numeric_limits<std::int8_t>::max();
  [[noreturn]] static void nodeOutOfRange();
  void addLine(int line);
  ShortDecimal wide(std::size_t i) const;

  struct Wide {
    std::uint32_t link;
    ShortDecimal exact;
  };

  std::vector<std::uint16_t> m_a, m_b;
  std::vector<std::int32_t> m_mantissa;
  // The decimal exponent; for a mantissa of 0, 1 marks a negative zero.
  std::vector<std::int8_t> m_exponent;
  std::vector<Wide> m_wide;          // by link
  std::vector<std::int32_t> m_line;  // empty while link i stands on line i + 1
};

}  // namespace kestrane::solver
