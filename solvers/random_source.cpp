// SPDX-License-Identifier: GPL-3.0-or-later
#include "solvers/random_source.h"

namespace kestrane::solver {

namespace {

// k must be 1 to 63, as a shift by 64 is undefined.
std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

std::uint64_t splitmix64(std::uint64_t& state) {
  std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

}  // namespace

RandomSource::RandomSource(std::uint64_t seed) {
  for (std::uint64_t& word : m_state) word = splitmix64(seed);
}

std::uint64_t RandomSource::next() {
  const std::uint64_t result = rotl(m_state[1] * 5, 7) * 9;
  const std::uint64_t t = m_state[1] << 17;
  m_state[2] ^= m_state[0];
  m_state[3] ^= m_state[1];
  m_state[1] ^= m_state[2];
  m_state[0] ^= m_state[3];
  m_state[2] ^= t;
  m_state[3] = rotl(m_state[3], 45);
  return result;
}

std::uint64_t RandomSource::below(std::uint64_t bound) {
  // Draws under 2^64 mod bound would make the low values likelier; draw again instead. The
  // generator draws thousands of times below one bound, so its threshold (a division) is kept.
  if (bound != m_bound) {
    m_bound = bound;
    m_threshold = (0 - bound) % bound;
  }
  for (;;) {
    const std::uint64_t r = next();
    if (r >= m_threshold) return r % bound;
  }
}

// low must not exceed high, and their difference must fit in 64 signed bits.
std::int64_t RandomSource::between(std::int64_t low, std::int64_t high) {
  return low + static_cast<std::int64_t>(below(static_cast<std::uint64_t>(high - low) + 1));
}

}  // namespace kestrane::solver
