// SPDX-License-Identifier: GPL-3.0-or-later
// Two paths' factors lose those they share before their products are compared exactly: both
// sides are sorted, and an element of each that neither orders before the other goes from both,
// unless `cancels` says that such a pair does not cancel (it then stays on both sides).
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace kestrane::solver {

template <class T, class Before, class Cancels>
void dropSharedFactors(std::vector<T>& left, std::vector<T>& right, Before before,
                       Cancels cancels) {
  std::sort(left.begin(), left.end(), before);
  std::sort(right.begin(), right.end(), before);
  std::size_t i = 0, j = 0, keptLeft = 0, keptRight = 0;
  while (i < left.size() || j < right.size()) {
    if (j == right.size() || (i < left.size() && before(left[i], right[j]))) {
      left[keptLeft++] = left[i++];
    } else if (i == left.size() || before(right[j], left[i]) || !cancels(left[i])) {
      right[keptRight++] = right[j++];
    } else {
      ++i;
      ++j;
    }
  }
  left.resize(keptLeft);
  right.resize(keptRight);
}

}  // namespace kestrane::solver
