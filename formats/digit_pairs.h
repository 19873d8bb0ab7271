// SPDX-License-Identifier: GPL-3.0-or-later
// "00" to "99", so that numbers are written two digits a division: the link lines' node numbers
// and the six digits of a "%.6g" value.
#pragma once

#include <array>
#include <cstddef>

namespace formats {

inline constexpr std::array<char, 200> kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (std::size_t i = 0; i < 100; ++i) {
    pairs[2 * i] = static_cast<char>('0' + i / 10);
    pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}();

}  // namespace formats
