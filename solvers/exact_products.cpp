// SPDX-License-Identifier: GPL-3.0-or-later
#include "solvers/exact_products.h"

#include <algorithm>
#include <stdexcept>

#include "solvers/exact_integer.h"

namespace kestrane::solver {

namespace {

struct Product {
  bool zero = false;
  ExactInteger mantissa{1};
  std::int64_t exponent = 0;  // the product is mantissa × 10^exponent
};

Product productOf(const LinkTable& table, std::span<const std::int32_t> links) {
  Product p;
  for (const std::int32_t i : links) {
    const ShortDecimal d = table.exact(static_cast<std::size_t>(i));
    if (d.mantissa == 0) {
      p.zero = true;
      continue;
    }
    p.mantissa *= ExactInteger(d.mantissa);
    p.exponent += d.exponent;
  }
  return p;
}

// -1, 0 or 1 as the product a is smaller than, equal to or larger than b.
int compareProducts(Product a, Product b) {
  if (a.zero || b.zero) return a.zero == b.zero ? 0 : (a.zero ? -1 : 1);
  if (a.exponent > b.exponent)
    a.mantissa.timesPowerOfTen(static_cast<int>(a.exponent - b.exponent));
  else
    b.mantissa.timesPowerOfTen(static_cast<int>(b.exponent - a.exponent));
  return compare(a.mantissa, b.mantissa);
}

}  // namespace

ExactProducts::ExactProducts(const LinkTable& links, bool largerIsBetter)
    : m_links(&links), m_largerIsBetter(largerIsBetter) {
  for (std::size_t i = 0; i < links.size(); ++i)
    if (links.exact(i).mantissa < 0)
      throw std::logic_error("exact products need link values of at least 0");
}

int ExactProducts::compare(std::span<const std::int32_t> a, std::span<const std::int32_t> b) const {
  const int order = compareProducts(productOf(*m_links, a), productOf(*m_links, b));
  return m_largerIsBetter ? order : -order;
}

}  // namespace kestrane::solver
