// SPDX-License-Identifier: GPL-3.0-or-later
// The random numbers of the node layout: a 15-bit linear congruential generator that is never
// seeded, so the first placement of every run gives the same layout on every machine and each
// further placement continues the sequence. Nothing but the layout draws from it.
#pragma once

#include <cstdint>

class Random15 {
 public:
  static constexpr int kMax = 0x7FFF;

  // The next number, 0 to kMax.
  int Next() {
    state_ = state_ * 214013u + 2531011u;
    return static_cast<int>((state_ >> 16) & 0x7FFFu);
  }

 private:
  std::uint32_t state_ = 1;
};
