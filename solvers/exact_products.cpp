#include "exact_products.h"

#include <algorithm>
#include <stdexcept>

#include "exact_integer.h"

namespace kestrane::solver {

namespace {

struct Product {
  bool zero = false;
  ExactInteger mantissa{1};
  std::int64_t exponent = 0;  // the product is mantissa × 10^exponent
};

Product productOf(const std::vector<ShortDecimal>& values, std::span<const std::int32_t> links) {
  Product p;
  for (const std::int32_t i : links) {
    const ShortDecimal& d = values[static_cast<std::size_t>(i)];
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
    : m_largerIsBetter(largerIsBetter) {
  m_values.reserve(links.size());
  for (const Link& l : links) {
    const ShortDecimal d = l.exact ? *l.exact : ShortDecimal{l.milli.value_or(-1), -3};
    if (d.mantissa < 0)
      throw std::logic_error("exact products need the exact value of every link, none below 0");
    m_values.push_back(d);
  }
}

int ExactProducts::compare(std::span<const std::int32_t> a, std::span<const std::int32_t> b) const {
  const int order = compareProducts(productOf(m_values, a), productOf(m_values, b));
  return m_largerIsBetter ? order : -order;
}

}  // namespace kestrane::solver
