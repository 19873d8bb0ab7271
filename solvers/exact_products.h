// SPDX-License-Identifier: GPL-3.0-or-later
// Exact comparison of path values under × and ÷, from the decimals of the links as the file gives
// them. The label-correcting search keeps floating-point sums of logarithms and asks here only when
// its error bounds cannot tell two paths apart, so that a tie (a cycle whose product is exactly 1,
// say) is never taken for an improvement.
#pragma once

#include <cstdint>
#include <span>

#include "solvers/graph_file.h"

namespace kestrane::solver {

class ExactProducts {
 public:
  // largerIsBetter: the product of the link values is to be maximised (× maximised, ÷
  // minimised), else minimised. No value may be below 0. The products are worked out from the
  // table's own decimals, so it must outlive this.
  ExactProducts(const LinkTable& links, bool largerIsBetter);
  ExactProducts(LinkTable&&, bool) = delete;

  // Compares the path over the links `a` with the path over the links `b` (link indices; order
  // does not matter): 1 when a is strictly better, 0 when they are equal, -1 when a is worse.
  int compare(std::span<const std::int32_t> a, std::span<const std::int32_t> b) const;

 private:
  const LinkTable* m_links;
  bool m_largerIsBetter;
};

}  // namespace kestrane::solver
