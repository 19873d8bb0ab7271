// SPDX-License-Identifier: GPL-3.0-or-later
// Our own seedable random numbers, identical on every platform and library: xoshiro256**
// (Blackman and Vigna 2018) with its state filled from the seed by splitmix64, and whole numbers
// below a bound drawn by rejection so that every value is exactly as likely.
#pragma once

#include <cstdint>

namespace kestrane::solver {

class RandomSource {
 public:
  explicit RandomSource(std::uint64_t seed);

  std::uint64_t next();
  // Uniform on 0 to bound - 1; bound must be at least 1.
  std::uint64_t below(std::uint64_t bound);
  // Uniform on low to high, both included.
  std::int64_t between(std::int64_t low, std::int64_t high);

 private:
  std::uint64_t m_state[4];
  std::uint64_t m_bound = 0;  // the last bound of below(), and its threshold
  std::uint64_t m_threshold = 0;
};

}  // namespace kestrane::solver
