// The indexed heap pops in order of key and then node number, negative doubles included, and a
// lowered key moves its node up in place.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "indexed_heap.h"
#include "random_source.h"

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
    heap.pushOrDecrease(node, key);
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

}  // namespace
}  // namespace kestrane::solver
