// SPDX-License-Identifier: GPL-3.0-or-later
// A monotone priority queue of nodes for label setting (a radix heap: Ahuja, Mehlhorn, Orlin and
// Tarjan 1990). Keys are pushed at or above the last key popped, as Dijkstra's labels are, and
// land in the bucket of the highest bit in which they differ from it; popping empties only the
// lowest bucket, so a key moves at most once per bit and a push is a few instructions. A node
// whose key is lowered is pushed again; the caller passes over the entries whose key is no longer
// the node's label. Equal keys leave the lower node number first.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "solvers/labels.h"

namespace kestrane::solver {

template <class Key>
class RadixHeap {
  // Keys as unsigned integers that order the same way: signed integers with the sign bit
  // flipped, doubles with the sign bit flipped and every bit of a negative one flipped.
  using Order = std::conditional_t<std::is_same_v<Key, Int128>, unsigned __int128, std::uint64_t>;
  static constexpr int kBits = 8 * sizeof(Order);
  static constexpr Order kSign = Order{1} << (kBits - 1);
  static Order order(Key key) {
    if constexpr (std::is_floating_point_v<Key>) {
      const auto bits = std::bit_cast<std::uint64_t>(key + 0.0);  // -0 orders as 0
      return bits & kSign ? ~bits : bits | kSign;
    } else {
      return static_cast<Order>(key) ^ kSign;
    }
  }
  static Key keyOf(Order o) {
    if constexpr (std::is_floating_point_v<Key>)
      return std::bit_cast<Key>(o & kSign ? o & ~kSign : ~o);
    else
      return static_cast<Key>(o ^ kSign);
  }
  // The bucket of a key that differs from the last key popped by `x`: 1 + its highest set bit.
  static int bucketOf(Order x) {
    if constexpr (kBits > 64) {
      const auto high = static_cast<std::uint64_t>(x >> 64);
      return high ? 64 + static_cast<int>(std::bit_width(high))
                  : static_cast<int>(std::bit_width(static_cast<std::uint64_t>(x)));
    } else {
      return static_cast<int>(std::bit_width(x));
    }
  }

 public:
  static constexpr bool kKeepsLoweredEntries = true;
  using Run = RadixHeap&;  // a search uses the heap itself

  // Ready for a search whose keys are at least `floor`; the buckets keep their memory (and a
  // search that popped every entry left them empty).
  void reset(Key floor) {
    if (m_size != 0) {
      for (auto& bucket : m_buckets) bucket.clear();
      m_equal.clear();
      m_occupied.fill(0);
      m_size = 0;
    }
    m_last = order(floor);
  }
  bool empty() const { return m_size == 0; }

  // The key must not be below the last key popped.
  void push(std::int32_t node, Key key) {
    const Order o = order(key);
    ++m_size;
    if (o == m_last) {
      m_equal.push_back(node);
      std::push_heap(m_equal.begin(), m_equal.end(), std::greater<>());
      return;
    }
    const int b = bucketOf(o ^ m_last);
    m_buckets[static_cast<std::size_t>(b)].push_back(Entry{o, node});
    m_occupied[static_cast<std::size_t>(b - 1) / 64] |= std::uint64_t{1} << ((b - 1) % 64);
  }

  // The entry of the lowest key, of the lowest node among equal keys. The heap must not be empty.
  std::pair<std::int32_t, Key> popMin() {
    if (m_equal.empty()) refill();
    std::pop_heap(m_equal.begin(), m_equal.end(), std::greater<>());
    const std::int32_t node = m_equal.back();
    m_equal.pop_back();
    --m_size;
    return {node, keyOf(m_last)};
  }

 private:
  struct Entry {
    Order key;
    std::int32_t node;
  };

  // Makes the lowest occupied bucket's least key the last key and spreads that bucket over the
  // buckets below it (every key in it shares its bits above the bucket's with that key).
  void refill() {
    std::size_t word = 0;
    while (m_occupied[word] == 0) ++word;
    const int b = static_cast<int>(word) * 64 + std::countr_zero(m_occupied[word]) + 1;
    m_occupied[word] &= m_occupied[word] - 1;
    std::vector<Entry>& from = m_buckets[static_cast<std::size_t>(b)];
    Order least = from.front().key;
    for (const Entry& e : from) least = e.key < least ? e.key : least;
    m_last = least;
    for (const Entry& e : from) {
      const Order x = e.key ^ least;
      if (x == 0) {
        m_equal.push_back(e.node);
        continue;
      }
      const int to = bucketOf(x);
      m_buckets[static_cast<std::size_t>(to)].push_back(e);
      m_occupied[static_cast<std::size_t>(to - 1) / 64] |= std::uint64_t{1} << ((to - 1) % 64);
    }
    from.clear();
    std::make_heap(m_equal.begin(), m_equal.end(), std::greater<>());
  }

  std::array<std::vector<Entry>, kBits + 1> m_buckets;  // bucket 0 stays unused: see m_equal
  std::vector<std::int32_t> m_equal;  // the nodes keyed exactly m_last, a min-heap by number
  std::array<std::uint64_t, kBits / 64> m_occupied{};  // bit b - 1: bucket b holds entries
  Order m_last = 0;
  std::size_t m_size = 0;
};

}  // namespace kestrane::solver
