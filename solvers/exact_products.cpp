// SPDX-License-Identifier: GPL-3.0-or-later
#include "solvers/exact_products.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "solvers/exact_integer.h"
#include "solvers/shared_factors.h"

namespace kestrane::solver {

namespace {

struct Product {
  ExactInteger mantissa{1};
  std::int64_t exponent = 0;  // the product is mantissa × 10^exponent
};

Product productOf(const std::vector<ShortDecimal>& factors) {
  Product p;
  for (const ShortDecimal& d : factors) {
    p.mantissa *= ExactInteger(d.mantissa);
    p.exponent += d.exponent;
  }
  return p;
}

// -1, 0 or 1 as the product a is smaller than, equal to or larger than b.
int compareProducts(Product a, Product b) {
  if (a.exponent > b.exponent)
    a.mantissa.timesPowerOfTen(static_cast<int>(a.exponent - b.exponent));
  else
    b.mantissa.timesPowerOfTen(static_cast<int>(b.exponent - a.exponent));
  return compare(a.mantissa, b.mantissa);
}

bool before(const ShortDecimal& x, const ShortDecimal& y) {
  return x.mantissa != y.mantissa ? x.mantissa < y.mantissa : x.exponent < y.exponent;
}

// Takes the factors that both sides hold out of both (the decimals are without trailing zeros,
// so equal values are equal pairs), and compares the products of what is left.
int compareRest(std::vector<ShortDecimal>& left, std::vector<ShortDecimal>& right) {
  dropSharedFactors(left, right, before, [](const ShortDecimal&) { return true; });
  return compareProducts(productOf(left), productOf(right));
}

}  // namespace

ExactProducts::ExactProducts(const LinkTable& links, bool largerIsBetter)
    : m_links(&links), m_largerIsBetter(largerIsBetter) {
  for (std::size_t i = 0; i < links.size(); ++i)
    if (links.exact(i).mantissa < 0)
      throw std::logic_error("exact products need link values of at least 0");
}

int ExactProducts::compare(std::span<const std::int32_t> a, std::span<const std::int32_t> b) const {
  // A factor on both sides does not change the comparison (none is 0 once the zeros are out):
  // paths that tie are mostly the same values in another order (a ladder of 0.5), and their
  // products, thousands of digits long, need never be formed.
  auto decimals = [&](std::span<const std::int32_t> links, std::vector<ShortDecimal>& out) {
    out.clear();
    for (const std::int32_t i : links) out.push_back(m_links->exact(static_cast<std::size_t>(i)));
    return std::any_of(out.begin(), out.end(),
                       [](const ShortDecimal& d) { return d.mantissa == 0; });
  };
  std::vector<ShortDecimal> left, right;
  const bool zeroA = decimals(a, left), zeroB = decimals(b, right);
  int order = 0;
  if (zeroA || zeroB)
    order = zeroA == zeroB ? 0 : (zeroA ? -1 : 1);
  else
    order = compareRest(left, right);
  return m_largerIsBetter ? order : -order;
}

}  // namespace kestrane::solver
