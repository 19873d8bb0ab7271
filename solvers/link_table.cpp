// SPDX-License-Identifier: GPL-3.0-or-later
#include "solvers/link_table.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace kestrane::solver {

// Holds the out-of-line half of the link table: filling it from whole records, and deriving the
// fields that have no column of their own. Records come in through add, which lengthens the node,
// mantissa and exponent columns together, so one index reads them all. On the way out, operator[]
// gathers a record from exact, value and line, and records does so for the whole table.
LinkTable::LinkTable(const std::vector<Link>& records) {
  reserve(records.size());
  for (const Link& l : records) {
    const ShortDecimal d =
        withoutTrailingZeros(l.exact ? *l.exact : ShortDecimal{l.milli.value_or(0), -3});
    add(l.a, l.b, d, l.line, d.mantissa == 0 && std::signbit(l.value));
  }
}

void LinkTable::reserve(std::size_t links) {
  m_a.reserve(links);
  m_b.reserve(links);
  m_mantissa.reserve(links);
  m_exponent.reserve(links);
}

void LinkTable::nodeOutOfRange() {
  throw std::logic_error("a node number beyond the link table's range");
}

ShortDecimal LinkTable::wide(std::size_t i) const {
  // add appends to m_wide in link order, which keeps it sorted for this search. Call it only for a
  // link whose mantissa is kWide: the result is not checked against the end.
  const auto at = std::lower_bound(m_wide.begin(), m_wide.end(), i,
                                   [](const Wide& w, std::size_t link) { return w.link < link; });
  return at->exact;
}

// The first line that is not the link's index + 1 makes the table keep every line.
void LinkTable::addLine(int line) {
  if (m_line.empty()) {
    m_line.reserve(m_a.capacity());
    for (std::size_t k = 0; k < size(); ++k) m_line.push_back(static_cast<std::int32_t>(k) + 1);
  }
  m_line.push_back(line);
}

double LinkTable::value(std::size_t i) const {
  if (m_mantissa[i] == 0) return m_exponent[i] == 1 ? -0.0 : 0.0;
  return doubleOf(exact(i));
}

Link LinkTable::operator[](std::size_t i) const {
  const ShortDecimal d = exact(i);
  return {a(i), b(i), value(i), milliOf(d), line(i), d};
}

std::vector<Link> LinkTable::records() const {
  std::vector<Link> out;
  out.reserve(size());
  for (std::size_t i = 0; i < size(); ++i) out.push_back((*this)[i]);
  return out;
}

}  // namespace kestrane::solver
