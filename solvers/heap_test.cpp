// SPDX-License-Identifier: GPL-3.0-or-later
// The heaps of label setting pop in order of key and then node number: the 4-ary heap for any
// keys, negative doubles included, a lowered key moving its node up in place; the radix heap for
// keys that never fall below the last one popped, as a search gives them, with lowered keys
// pushed again and their old entries passed over. Both are used again after they are emptied.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "solvers/indexed_heap.h"
#include "solvers/labels.h"
#include "solvers/radix_heap.h"
#include "solvers/random_source.h"

namespace kestrane::solver {
namespace {

template <class Key, class Draw>
void expectSortedPops(Draw draw) {
  RandomSource random(3);
  IndexedHeap<Key> heap;
  heap.reset(500);
  std::map<std::int32_t, Key> keys;
  for (int i = 0; i < 3000; ++i) {
    const auto node = static_cast<std::int32_t>(random.between(1, 500));
    const Key key = draw(random);
    const auto known = keys.find(node);
    if (known != keys.end() && !(key < known->second))
      continue;  // only lower keys may be given for a node already in the heap
    keys[node] = key;
    heap.push(node, key);
  }
  std::vector<std::pair<Key, std::int32_t>> expected;
  for (const auto& [node, key] : keys) expected.emplace_back(key, node);
  std::sort(expected.begin(), expected.end());
  for (const auto& [key, node] : expected) {
    ASSERT_FALSE(heap.empty());
    const auto [poppedNode, poppedKey] = heap.popMin();
    EXPECT_EQ(poppedNode, node);
    EXPECT_EQ(poppedKey, key);
  }
  EXPECT_TRUE(heap.empty());
}

TEST(IndexedHeap, PopsByKeyThenNode) {
  expectSortedPops<double>(
      [](RandomSource& r) { return static_cast<double>(r.between(-50, 50)) / 8.0; });
  expectSortedPops<double>(
      [](RandomSource& r) { return static_cast<double>(r.next() >> 11) * 1e-300; });
  expectSortedPops<std::int64_t>([](RandomSource& r) { return r.between(-20, 20); });
}

// A search's use of a heap, three times over: pop the least key, then give some nodes not yet
// popped a key at or above it when that is lower than theirs. `step` draws how far above, often
// 0 so that equal keys abound.
template <class Key, class Heap, class Reset, class Step>
void expectSearchOrder(Heap& heap, Reset reset, Key start, Step step) {
  RandomSource random(5);
  constexpr int kNodes = 300;
  for (int search = 0; search < 3; ++search) {
    SCOPED_TRACE(search);
    reset(heap, kNodes, start);
    std::map<std::int32_t, Key> key;  // nodes in the heap, by their lowest key
    std::set<std::pair<Key, std::int32_t>> expected;
    std::set<std::int32_t> popped;
    auto give = [&](std::int32_t node, Key k) {
      const auto known = key.find(node);
      if (popped.count(node) || (known != key.end() && !(k < known->second))) return;
      if (known != key.end()) expected.erase({known->second, node});
      key[node] = k;
      expected.insert({k, node});
      heap.push(node, k);
    };
    give(static_cast<std::int32_t>(random.between(1, kNodes)), start);
    while (!heap.empty()) {
      const auto [node, k] = heap.popMin();
      const auto known = key.find(node);
      if (known == key.end() || known->second != k) continue;  // an entry since lowered
      ASSERT_FALSE(expected.empty());
      ASSERT_EQ(std::make_pair(k, node), *expected.begin());
      expected.erase(expected.begin());
      key.erase(known);
      popped.insert(node);
      for (int i = 0; i < 3; ++i)
        give(static_cast<std::int32_t>(random.between(1, kNodes)), k + step(random));
    }
    EXPECT_TRUE(expected.empty());
    EXPECT_GT(popped.size(), kNodes / 2);
  }
}

const auto kResetIndexed = [](auto& heap, int n, auto) { heap.reset(n); };
const auto kResetRadix = [](auto& heap, int, auto start) { heap.reset(start); };

TEST(Heaps, PopInSearchOrder) {
  const auto smallSteps = [](RandomSource& r) { return r.between(0, 3); };
  const auto doubleSteps = [](RandomSource& r) { return static_cast<double>(r.between(0, 4)) / 4; };
  // Wide steps put keys in every bucket of the radix heap; past 64 bits for 128-bit sums.
  const auto wideSteps = [](RandomSource& r) {
    return r.between(0, 1) ? 0.0 : std::ldexp(1.0, static_cast<int>(r.between(-60, 60)));
  };
  const auto hugeSteps = [](RandomSource& r) {
    return static_cast<Int128>(r.between(0, 1000)) << static_cast<int>(r.between(0, 100));
  };
  {
    SCOPED_TRACE("4-ary heap");
    IndexedHeap<std::int64_t> sums;
    expectSearchOrder<std::int64_t>(sums, kResetIndexed, -1000, smallSteps);
    IndexedHeap<double> logs;
    expectSearchOrder<double>(logs, kResetIndexed, -2.5, doubleSteps);
    expectSearchOrder<double>(logs, kResetIndexed, 0.0, wideSteps);
  }
  {
    SCOPED_TRACE("radix heap");
    RadixHeap<std::int64_t> sums;
    expectSearchOrder<std::int64_t>(sums, kResetRadix, -1000, smallSteps);
    expectSearchOrder<std::int64_t>(sums, kResetRadix, 0, smallSteps);
    RadixHeap<double> logs;
    expectSearchOrder<double>(logs, kResetRadix, -2.5, doubleSteps);
    expectSearchOrder<double>(logs, kResetRadix, 0.0, wideSteps);
    expectSearchOrder<double>(logs, kResetRadix, -1e300, wideSteps);
    RadixHeap<Int128> wide;
    expectSearchOrder<Int128>(wide, kResetRadix, Int128{-5}, hugeSteps);
  }
}

// A search that stopped early leaves entries behind; reset forgets them.
TEST(Heaps, ResetForgetsWhatWasLeft) {
  RadixHeap<std::int64_t> radix;
  radix.reset(0);
  for (std::int32_t v = 1; v <= 5; ++v) radix.push(v, 10 * v);
  radix.popMin();
  radix.reset(100);
  EXPECT_TRUE(radix.empty());
  radix.push(7, 100);
  radix.push(3, 100);
  EXPECT_EQ(radix.popMin(), std::make_pair(std::int32_t{3}, std::int64_t{100}));
  EXPECT_EQ(radix.popMin(), std::make_pair(std::int32_t{7}, std::int64_t{100}));
  EXPECT_TRUE(radix.empty());

  IndexedHeap<std::int64_t> indexed;
  indexed.reset(5);
  for (std::int32_t v = 1; v <= 5; ++v) indexed.push(v, 10 * v);
  indexed.popMin();
  indexed.reset(5);
  EXPECT_TRUE(indexed.empty());
  indexed.push(4, 1);  // 4 is no longer taken for a node in the heap
  indexed.push(2, 1);
  EXPECT_EQ(indexed.popMin().first, 2);
  EXPECT_EQ(indexed.popMin().first, 4);
  EXPECT_TRUE(indexed.empty());
}

}  // namespace
}  // namespace kestrane::solver
