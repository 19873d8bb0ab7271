// A 4-ary min-heap of nodes keyed by label, with each node's place kept so that a lower label
// moves it up in place. Equal labels leave the lower node number on top.
#pragma once

#include <bit>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

namespace kestrane::solver {

template <class Key>
class IndexedHeap {
  // Doubles are kept as integers that order the same way (the sign bit flipped, and every bit
  // of a negative): integer comparisons are quicker and have no unordered case.
  using Order = std::conditional_t<std::is_floating_point_v<Key>, std::uint64_t, Key>;
  static constexpr std::uint64_t kSign = std::uint64_t{1} << 63;
  static Order order(Key key) {
    if constexpr (std::is_floating_point_v<Key>) {
      const auto bits = std::bit_cast<std::uint64_t>(key);
      return bits & kSign ? ~bits : bits | kSign;
    } else {
      return key;
    }
  }
  static Key keyOf(Order o) {
    if constexpr (std::is_floating_point_v<Key>)
      return std::bit_cast<Key>(o & kSign ? o & ~kSign : ~o);
    else
      return o;
  }

 public:
  // Makes room for nodes 0 to nodeCount. A heap that was emptied by popping is ready again.
  void reset(int nodeCount) {
    m_entries.clear();
    m_place.assign(static_cast<std::size_t>(nodeCount) + 1, -1);
  }
  bool empty() const { return m_entries.empty(); }

  // Inserts the node, or lowers its key when it is already in the heap.
  void pushOrDecrease(std::int32_t node, Key key) {
    std::int32_t at = m_place[static_cast<std::size_t>(node)];
    if (at < 0) {
      at = static_cast<std::int32_t>(m_entries.size());
      m_entries.emplace_back();
    }
    // The entry travels in registers: writing it and reading it back would stall on the store.
    siftUp(static_cast<std::size_t>(at), Entry{order(key), node});
  }

  std::pair<std::int32_t, Key> popMin() {
    const Entry top = m_entries.front();
    m_place[static_cast<std::size_t>(top.node)] = -1;
    const Entry last = m_entries.back();
    m_entries.pop_back();
    if (!m_entries.empty()) {
      siftDown(0, last);
    }
    return {top.node, keyOf(top.key)};
  }

 private:
  struct Entry {
    Order key;
    std::int32_t node;
  };
  static bool before(const Entry& a, const Entry& b) {
    return a.key < b.key || (a.key == b.key && a.node < b.node);
  }
  void put(std::size_t at, const Entry& e) {
    m_entries[at] = e;
    m_place[static_cast<std::size_t>(e.node)] = static_cast<std::int32_t>(at);
  }
  void siftUp(std::size_t at, const Entry e) {
    while (at > 0) {
      const std::size_t parent = (at - 1) / 4;
      if (!before(e, m_entries[parent])) break;
      put(at, m_entries[parent]);
      at = parent;
    }
    put(at, e);
  }
  void siftDown(std::size_t at, const Entry e) {
    const std::size_t n = m_entries.size();
    for (;;) {
      const std::size_t child = 4 * at + 1;
      if (child >= n) break;
      std::size_t best = child;
      const std::size_t end = child + 4 < n ? child + 4 : n;
      for (std::size_t c = child + 1; c < end; ++c)
        if (before(m_entries[c], m_entries[best])) best = c;
      if (!before(m_entries[best], e)) break;
      put(at, m_entries[best]);
      at = best;
    }
    put(at, e);
  }

  std::vector<Entry> m_entries;
  std::vector<std::int32_t> m_place;  // index in m_entries, or -1
};

}  // namespace kestrane::solver
