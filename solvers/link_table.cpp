#include "link_table.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace kestrane::solver {

LinkTable::LinkTable(const std::vector<Link>& records) {
  reserve(records.size());
  for (const Link& l : records) {
    ShortDecimal d = l.exact ? *l.exact : ShortDecimal{l.milli.value_or(0), -3};
    if (d.mantissa == 0) d.exponent = 0;
    for (; d.mantissa != 0 && d.mantissa % 10 == 0; d.mantissa /= 10) ++d.exponent;
    add(l.a, l.b, d, l.line, d.mantissa == 0 && std::signbit(l.value));
  }
}

void LinkTable::reserve(std::size_t links) {
  m_a.reserve(links);
  m_b.reserve(links);
  m_mantissa.reserve(links);
  m_exponent.reserve(links);
}

void LinkTable::add(int a, int b, ShortDecimal exact, int line, bool negativeZero) {
  if (exact.exponent < std::numeric_limits<std::int16_t>::min() ||
      exact.exponent > std::numeric_limits<std::int16_t>::max())
    throw std::logic_error("a link value's exponent beyond the table's range");
  const std::size_t i = size();
  if (m_line.empty() && line != static_cast<int>(i) + 1) {  // the first line passed over
    m_line.reserve(m_a.capacity());
    for (std::size_t k = 0; k < i; ++k) m_line.push_back(static_cast<std::int32_t>(k) + 1);
    m_line.push_back(line);
  } else if (!m_line.empty()) {
    m_line.push_back(line);
  }
  m_a.push_back(a);
  m_b.push_back(b);
  m_mantissa.push_back(exact.mantissa);
  m_exponent.push_back(
      static_cast<std::int16_t>(exact.mantissa == 0 ? (negativeZero ? 1 : 0) : exact.exponent));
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
