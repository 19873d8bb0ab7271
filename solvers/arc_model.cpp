#include "arc_model.h"

#include <cmath>

namespace kestrane::solver {

double valueBesideOne(const Link& link) {
  if (link.value != 1.0 || !link.exact) return link.value;
  const ShortDecimal& d = *link.exact;
  if (d.mantissa == 1 && d.exponent == 0) return 1.0;
  // A double of 1 from a mantissa of many digits: above 1 when the text's digits start with 1 and
  // go on (1.000…01), below when they are nines (0.999…9).
  std::int64_t m = d.mantissa;
  int digits = 0;
  for (; m >= 10; m /= 10) ++digits;
  const bool above = digits + d.exponent >= 0;
  return std::nextafter(1.0, above ? 2.0 : 0.0);
}

ArcModel buildArcs(int nodeCount, const std::vector<Link>& links, const PathAlgebra& algebra) {
  ArcModel m;
  m.nodeCount = nodeCount;
  m.first.assign(static_cast<std::size_t>(nodeCount) + 2, 0);
  std::vector<std::uint8_t> twoWay(links.size());
  for (std::size_t i = 0; i < links.size(); ++i) {
    const Link& l = links[i];
    const double w = algebra.additive() ? l.value : valueBesideOne(l);
    twoWay[i] = algebra.twoWay(w);
    m.anyImproving = m.anyImproving || algebra.improves(w);
    ++m.first[static_cast<std::size_t>(l.a) + 1];
    if (twoWay[i]) ++m.first[static_cast<std::size_t>(l.b) + 1];
  }
  for (std::size_t u = 1; u < m.first.size(); ++u) m.first[u] += m.first[u - 1];
  const auto arcs = static_cast<std::size_t>(m.first.back());
  m.target.resize(arcs);
  m.link.resize(arcs);
  std::vector<std::int32_t> fill(m.first.begin(), m.first.end() - 1);
  auto put = [&](int from, int to, std::size_t i) {
    const auto slot = static_cast<std::size_t>(fill[static_cast<std::size_t>(from)]++);
    m.target[slot] = to;
    m.link[slot] = static_cast<std::int32_t>(i);
  };
  for (std::size_t i = 0; i < links.size(); ++i) {
    put(links[i].a, links[i].b, i);
    if (twoWay[i]) put(links[i].b, links[i].a, i);
  }
  return m;
}

}  // namespace kestrane::solver
