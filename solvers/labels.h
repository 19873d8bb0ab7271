// SPDX-License-Identifier: GPL-3.0-or-later
// The labels a shortest-path kernel leaves: each node's best cost from the source and the node
// before it on that path (0 for the source and for nodes never reached).
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <vector>

namespace kestrane::solver {

// Exact sums that may leave 64 bits (a GCC and Clang extension, which the standard library's
// traits do not know in strict mode).
using Int128 = __int128;

template <class Key>
constexpr Key unreachedKey() {
  if constexpr (std::is_same_v<Key, Int128>)
    return static_cast<Int128>(~static_cast<unsigned __int128>(0) >> 1);
  else if constexpr (std::numeric_limits<Key>::has_infinity)
    return std::numeric_limits<Key>::infinity();
  else
    return std::numeric_limits<Key>::max();
}

template <class Key>
struct Labels {
  std::vector<Key> dist;
  std::vector<std::int32_t> pred;

  void reset(int nodeCount) {
    const auto size = static_cast<std::size_t>(nodeCount) + 1;
    if (dist.size() != size) {
      dist.resize(size);
      pred.resize(size);
    }
    std::fill(dist.begin(), dist.end(), unreachedKey<Key>());
    std::fill(pred.begin(), pred.end(), 0);
  }
  bool reached(int node) const {
    return dist[static_cast<std::size_t>(node)] != unreachedKey<Key>();
  }
};

}  // namespace kestrane::solver
