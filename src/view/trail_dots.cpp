// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/trail_dots.h"

#include <algorithm>

namespace {

// A node and a place in one word, or 0 when the place is too far out to fit.
std::uint64_t DotKey(int node, int x, int y) {
  // Inside this bound, v + 2^27 runs from 1 to 2^28 - 1, so it is positive and fits 28 bits.
  constexpr int kBound = 1 << 27;
  if (x <= -kBound || x >= kBound || y <= -kBound || y >= kBound) return 0;
  const auto field = [](int v) { return static_cast<std::uint64_t>(v + (1 << 27)); };
  // The node takes the top 8 bits, x the next 28, y the lowest 28. The one added keeps node 0
  // apart from the free mark, and the top field holds nodes up to 254.
  return (static_cast<std::uint64_t>(node) + 1) << 56 | field(x) << 28 | field(y);
}

// The mask stands in for a modulo, so size must be a power of two.
std::size_t Slot(std::uint64_t key, std::size_t size) {
  return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15u) >> 32) & (size - 1);
}

}  // namespace

bool TrailDots::Seen(std::uint64_t key) const {
  if (seen_.empty()) return false;
  // Linear probing; it ends because Remember keeps at least half the places free.
  for (std::size_t i = Slot(key, seen_.size());; i = (i + 1) & (seen_.size() - 1)) {
    if (seen_[i] == key) return true;
    if (seen_[i] == 0) return false;
  }
}

void TrailDots::Remember(std::uint64_t key) {
  // Grows before filling past half: the 33rd key takes 64 places to 128.
  if (2 * (count_ + 1) > seen_.size()) {
    std::vector<std::uint64_t> old(std::max<std::size_t>(64, 2 * seen_.size()), 0);
    old.swap(seen_);
    count_ = 0;
    for (std::uint64_t k : old)
      if (k != 0) Remember(k);
  }
  std::size_t i = Slot(key, seen_.size());
  while (seen_[i] != 0) i = (i + 1) & (seen_.size() - 1);
  seen_[i] = key;
  ++count_;
}

void TrailDots::Add(int node, int x, int y) {
  const std::uint64_t key = DotKey(node, x, y);
  if (key != 0 && Seen(key)) return;
  std::vector<std::pair<int, int>>& dots = byNode_[static_cast<std::size_t>(node)];
  const std::pair<int, int> dot(x, y);
  const auto at = std::lower_bound(dots.begin(), dots.end(), dot);
  // A dot without a key skips the hash table, so this search alone keeps it single.
  if (at == dots.end() || *at != dot) dots.insert(at, dot);
  if (key != 0) Remember(key);
}

void TrailDots::Clear() {
  for (auto& dots : byNode_) dots.clear();
  std::fill(seen_.begin(), seen_.end(), 0);
  count_ = 0;
}
