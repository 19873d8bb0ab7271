// SPDX-License-Identifier: GPL-3.0-or-later
// A 4-ary min-heap of nodes keyed by label, with each node's place kept so that a lower label
// moves it up in place. Equal labels leave the lower node number on top. Shallow while it holds
// few nodes, it is the quicker heap for small or densely linked networks.
#pragma once

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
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
  struct Entry {
    Order key;
    std::int32_t node;
  };
  // The root is slot kPad, so that the four children of a slot start on a 64-byte line.
  static constexpr std::size_t kPad = 64 / sizeof(Entry) - 1;
  struct Free {
    void operator()(Entry* p) const { ::operator delete[](p, std::align_val_t{64}); }
  };

 public:
  static constexpr bool kKeepsLoweredEntries = false;

  // Makes room for nodes 0 to nodeCount. A heap emptied by popping is ready again as it is.
  void reset(int nodeCount) {
    const auto size = static_cast<std::size_t>(nodeCount) + 1;
    if (size + kPad > m_capacity) {
      m_entries.reset(static_cast<Entry*>(
          ::operator new[]((size + kPad) * sizeof(Entry), std::align_val_t{64})));
      m_capacity = size + kPad;
    }
    if (m_size != 0 || m_place.size() != size) m_place.assign(size, -1);
    m_size = 0;
  }
  bool empty() const { return m_size == 0; }
  void push(std::int32_t node, Key key) {
    Run run(*this);
    run.push(node, key);
  }
  std::pair<std::int32_t, Key> popMin() {
    Run run(*this);
    return run.popMin();
  }

  // The heap while a search uses it: its arrays and size held where the compiler can keep them
  // in registers (the heap's own members could be the labels the search writes, as far as the
  // compiler knows, and would be read again after every store). The size goes back to the heap
  // when the run ends.
  class Run {
   public:
    explicit Run(IndexedHeap& heap)
        : m_heap(heap),
          m_entries(heap.m_entries.get() + kPad),
          m_place(heap.m_place.data()),
          m_size(heap.m_size) {}
    ~Run() { m_heap.m_size = m_size; }
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    bool empty() const { return m_size == 0; }

    // Inserts the node, or lowers its key when it is already in the heap.
    void push(std::int32_t node, Key key) {
      std::int32_t at = m_place[node];
      if (at < 0) at = static_cast<std::int32_t>(m_size++);
      // The entry travels in registers: writing it and reading it back would stall on the store.
      siftUp(static_cast<std::size_t>(at), Entry{order(key), node});
    }

    std::pair<std::int32_t, Key> popMin() {
      const Entry top = m_entries[0];
      m_place[top.node] = -1;
      --m_size;
      if (m_size != 0) siftDown(m_entries[m_size]);
      return {top.node, keyOf(top.key)};
    }

   private:
    // Field by field: the entries are written so, and a whole-entry copy read back soon after
    // would wait for both stores to leave the store buffer.
    void put(std::size_t at, const Entry& e) {
      Entry& slot = m_entries[at];
      slot.key = e.key;
      slot.node = e.node;
      m_place[e.node] = static_cast<std::int32_t>(at);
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
    void siftDown(const Entry e) {
      Entry* const h = m_entries;
      const std::size_t n = m_size;
      std::size_t at = 0;
      for (;;) {
        const std::size_t child = 4 * at + 1;
        if (child + 4 <= n) {  // the usual case: four children, compared two by two
          const std::size_t a = before(h[child + 1], h[child]) ? child + 1 : child;
          const std::size_t b = before(h[child + 3], h[child + 2]) ? child + 3 : child + 2;
          const std::size_t best = before(h[b], h[a]) ? b : a;
          if (!before(h[best], e)) break;
          put(at, h[best]);
          at = best;
          continue;
        }
        if (child >= n) break;
        std::size_t best = child;
        for (std::size_t c = child + 1; c < n; ++c)
          if (before(h[c], h[best])) best = c;
        if (before(h[best], e)) {
          put(at, h[best]);
          at = best;
        }
        break;
      }
      put(at, e);
    }

    IndexedHeap& m_heap;
    Entry* const m_entries;  // the root at 0
    std::int32_t* const m_place;
    std::size_t m_size;
  };

 private:
  static bool before(const Entry& a, const Entry& b) {
    return a.key < b.key || (a.key == b.key && a.node < b.node);
  }

  std::unique_ptr<Entry[], Free> m_entries;
  std::size_t m_capacity = 0, m_size = 0;
  std::vector<std::int32_t> m_place;  // index in the heap, or -1
};

}  // namespace kestrane::solver
