// Exact comparison of path values under × and ÷, from the decimals of the links as the file gives
// them. The label-correcting search keeps floating-point sums of logarithms and asks here only when
// its error bounds cannot tell two paths apart, so that a tie (a cycle whose product is exactly 1,
// say) is never taken for an improvement.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "graph_file.h"

namespace kestrane::solver {

class ExactProducts {
 public:
  // largerIsBetter: the product of the link values is to be maximised (× maximised, ÷
  // minimised), else minimised. Every link must have its exact value.
  ExactProducts(const LinkTable& links, bool largerIsBetter);

  // Compares the path over the links `a` with the path over the links `b` (link indices; order
  // does not matter): 1 when a is strictly better, 0 when they are equal, -1 when a is worse.
  int compare(std::span<const std::int32_t> a, std::span<const std::int32_t> b) const;

 private:
  std::vector<ShortDecimal> m_values;
  bool m_largerIsBetter;
};

}  // namespace kestrane::solver
