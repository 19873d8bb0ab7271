#include "exact_products.h"

#include <algorithm>
#include <stdexcept>

namespace kestrane::solver {

namespace {

// A natural number in 64-bit limbs, least significant first, growing as needed.
class Natural {
public:
    Natural() : m_limbs{1} {}
    void multiply(std::uint64_t factor)
    {
        unsigned __int128 carry = 0;
        for (std::uint64_t& limb : m_limbs) {
            const unsigned __int128 t = static_cast<unsigned __int128>(limb) * factor + carry;
            limb = static_cast<std::uint64_t>(t);
            carry = t >> 64;
        }
        if (carry != 0)
            m_limbs.push_back(static_cast<std::uint64_t>(carry));
    }
    void multiplyByPowerOfTen(std::int64_t exponent)
    {
        constexpr std::uint64_t kTen19 = 10'000'000'000'000'000'000ULL;
        for (; exponent >= 19; exponent -= 19)
            multiply(kTen19);
        std::uint64_t rest = 1;
        for (; exponent > 0; --exponent)
            rest *= 10;
        multiply(rest);
    }
    friend int compare(const Natural& a, const Natural& b)
    {
        if (a.m_limbs.size() != b.m_limbs.size())
            return a.m_limbs.size() < b.m_limbs.size() ? -1 : 1;
        for (std::size_t i = a.m_limbs.size(); i-- > 0;)
            if (a.m_limbs[i] != b.m_limbs[i])
                return a.m_limbs[i] < b.m_limbs[i] ? -1 : 1;
        return 0;
    }

private:
    std::vector<std::uint64_t> m_limbs;
};

struct Product {
    bool zero = false;
    Natural mantissa;
    std::int64_t exponent = 0;  // the product is mantissa × 10^exponent
};

Product productOf(const std::vector<ExactDecimal>& values, std::span<const std::int32_t> links)
{
    Product p;
    for (const std::int32_t i : links) {
        const ExactDecimal& d = values[static_cast<std::size_t>(i)];
        if (d.mantissa == 0) {
            p.zero = true;
            continue;
        }
        p.mantissa.multiply(static_cast<std::uint64_t>(d.mantissa));
        p.exponent += d.exponent;
    }
    return p;
}

// -1, 0 or 1 as the product a is smaller than, equal to or larger than b.
int compareProducts(Product a, Product b)
{
    if (a.zero || b.zero)
        return a.zero == b.zero ? 0 : (a.zero ? -1 : 1);
    if (a.exponent > b.exponent)
        a.mantissa.multiplyByPowerOfTen(a.exponent - b.exponent);
    else
        b.mantissa.multiplyByPowerOfTen(b.exponent - a.exponent);
    return compare(a.mantissa, b.mantissa);
}

}  // namespace

ExactProducts::ExactProducts(const std::vector<Link>& links, bool largerIsBetter) : m_largerIsBetter(largerIsBetter)
{
    m_values.reserve(links.size());
    for (const Link& l : links) {
        const ExactDecimal d = l.exact ? *l.exact : ExactDecimal{l.milli.value_or(-1), -3};
        if (d.mantissa < 0)
            throw std::logic_error("exact products need the exact value of every link, none below 0");
        m_values.push_back(d);
    }
}

int ExactProducts::compare(std::span<const std::int32_t> a, std::span<const std::int32_t> b) const
{
    const int order = compareProducts(productOf(m_values, a), productOf(m_values, b));
    return m_largerIsBetter ? order : -order;
}

}  // namespace kestrane::solver
