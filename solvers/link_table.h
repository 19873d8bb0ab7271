// The links of a network as the solver keeps them: one column per field, 18 bytes a link (the two
// nodes, the exact decimal of the value as a 64-bit mantissa and a 16-bit exponent), so that a file
// of millions of links fits in little more memory than its arcs. The double that atof gives, the
// exact thousandths and the line number are derived from these; line numbers are stored only once
// the file has skipped a line (a blank one), since until then link i stands on line i + 1.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <vector>

#include "decimal.h"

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
  void add(int a, int b, ShortDecimal exact, int line, bool negativeZero = false);

  int a(std::size_t i) const { return m_a[i]; }
  int b(std::size_t i) const { return m_b[i]; }
  ShortDecimal exact(std::size_t i) const {
    return {m_mantissa[i], m_mantissa[i] == 0 ? 0 : m_exponent[i]};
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
  std::vector<std::int32_t> m_a, m_b;
  std::vector<std::int64_t> m_mantissa;
  // The decimal exponent; for a mantissa of 0, 1 marks a negative zero.
  std::vector<std::int16_t> m_exponent;
  std::vector<std::int32_t> m_line;  // empty while link i stands on line i + 1
};

}  // namespace kestrane::solver
