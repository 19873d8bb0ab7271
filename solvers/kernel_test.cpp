// SPDX-License-Identifier: GPL-3.0-or-later
// The search kernels on arc models made here: label setting gives the same labels with either of
// its heaps, ties and arcs of cost 0 included, and both searches give the same answers with
// working memory used before (by larger and smaller networks, by a search that stopped at a
// cycle) as with fresh memory.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "solvers/adjacency.h"
#include "solvers/bellman_ford.h"
#include "solvers/dijkstra.h"
#include "solvers/random_source.h"

namespace kestrane::solver {
namespace {

// `perNode` arcs from each node to random others, all nodes reachable from node 1 along a chain
// 1 → 2 → … → n; arcs go from a lower to a higher node unless `anyDirection`.
ArcModel randomArcs(RandomSource& random, int n, int perNode, bool anyDirection) {
  std::vector<std::vector<std::int32_t>> out(static_cast<std::size_t>(n) + 1);
  for (int u = 1; u < n; ++u) out[static_cast<std::size_t>(u)].push_back(u + 1);
  for (int u = 1; u <= n; ++u)
    for (int i = 0; i < perNode; ++i) {
      const auto v = static_cast<std::int32_t>(random.between(anyDirection ? 1 : u, n));
      if (v != u) out[static_cast<std::size_t>(u)].push_back(v);
    }
  ArcModel m;
  m.nodeCount = n;
  m.first.assign(static_cast<std::size_t>(n) + 2, 0);
  for (int u = 1; u <= n; ++u) {
    m.first[static_cast<std::size_t>(u)] = static_cast<std::int32_t>(m.target.size());
    for (const std::int32_t v : out[static_cast<std::size_t>(u)]) {
      m.link.push_back(static_cast<std::int32_t>(m.target.size()));
      m.target.push_back(v);
    }
  }
  m.first[static_cast<std::size_t>(n) + 1] = static_cast<std::int32_t>(m.target.size());
  m.first[0] = 0;
  return m;
}

template <class Key, class Draw>
Adjacency<Key> costs(const ArcModel& m, RandomSource& random, Draw draw) {
  return withCosts<Key>(m, [&](std::int32_t) { return draw(random); });
}

template <class Key>
void expectSameLabels(const Adjacency<Key>& g, Key start) {
  const int n = g.nodeCount();
  Labels<Key> a, b;
  LabelSettingHeaps<Key> heaps;  // the heaps as the search holds them
  a.reset(n);
  heaps.indexed.reset(n);
  detail::labelSetting(g, 1, a, heaps.indexed);
  b.reset(n);
  heaps.radix.reset(start);
  detail::labelSetting(g, 1, b, heaps.radix);
  EXPECT_EQ(a.dist, b.dist);
  EXPECT_EQ(a.pred, b.pred);
  for (int v = 1; v <= n; ++v) ASSERT_TRUE(a.reached(v)) << v;
}

TEST(LabelSetting, BothHeapsGiveTheSameLabels) {
  RandomSource random(11);
  struct Shape {
    int n, perNode;
  };
  for (const Shape shape : {Shape{10, 2}, Shape{300, 1}, Shape{2000, 2}, Shape{200, 40}}) {
    SCOPED_TRACE(std::to_string(shape.n) + " nodes, " + std::to_string(shape.perNode));
    const ArcModel m = randomArcs(random, shape.n, shape.perNode, true);
    // Costs of 0 to 2 make equal paths abound; the lower node must win with either heap.
    const auto sums =
        costs<std::int64_t>(m, random, [](RandomSource& r) { return r.between(0, 2); });
    const auto logs = costs<double>(
        m, random, [](RandomSource& r) { return static_cast<double>(r.between(0, 8)) / 4; });
    expectSameLabels(sums, std::int64_t{0});
    expectSameLabels(logs, 0.0);
  }
}

// Networks of changing sizes, some with an improving cycle (arcs in any direction with negative
// costs), some without (negative costs only from lower to higher nodes).
TEST(Kernels, WorkingMemoryUsedBeforeGivesTheSameAnswers) {
  RandomSource random(12);
  struct Case {
    int n, perNode;
    bool cycles;
  };
  // A search that stopped at a cycle is followed by one of the same size.
  const Case cases[] = {{500, 3, true},   {500, 3, false}, {40, 2, false},   {1500, 2, true},
                        {1500, 2, false}, {7, 1, false},   {2000, 1, false}, {60, 5, true}};
  Labels<std::int64_t> labels;
  LabelCorrectingSpace space;
  LabelSettingHeaps<std::int64_t> heaps;
  int withCycle = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.n) + (c.cycles ? " nodes, cycles" : " nodes"));
    const ArcModel m = randomArcs(random, c.n, c.perNode, c.cycles);
    const auto g = costs<std::int64_t>(m, random, [](RandomSource& r) { return r.between(-3, 9); });
    ExactKeyJudge<std::int64_t> judge(g), freshJudge(g);
    const std::vector<std::int32_t> cycle = bellmanFord(g, 1, labels, judge, space);
    Labels<std::int64_t> fresh;
    EXPECT_EQ(cycle, bellmanFord(g, 1, fresh, freshJudge));
    if (cycle.empty()) {
      EXPECT_EQ(labels.dist, fresh.dist);
      EXPECT_EQ(labels.pred, fresh.pred);
    }
    withCycle += !cycle.empty();
    EXPECT_EQ(c.cycles, !cycle.empty());

    const auto positive =
        costs<std::int64_t>(m, random, [](RandomSource& r) { return r.between(0, 9); });
    dijkstra(positive, 1, labels, heaps);
    LabelSettingHeaps<std::int64_t> freshHeaps;
    dijkstra(positive, 1, fresh, freshHeaps);
    EXPECT_EQ(labels.dist, fresh.dist);
    EXPECT_EQ(labels.pred, fresh.pred);
  }
  EXPECT_EQ(withCycle, 3);
}

// A link's rounding bound kept as a float is the least float not below it.
TEST(BoundedLogJudge, FloatBoundsRoundUp) {
  for (const double bound :
       {1.0 / 3, (std::log(2.0) + 1) * 0x1p-49, (690.7755 + 1) * 0x1p-49, 0.5, 0x1p-60, 1e-30}) {
    SCOPED_TRACE(bound);
    const float f = floatBound(bound);
    EXPECT_GE(static_cast<double>(f), bound);
    EXPECT_LT(static_cast<double>(std::nextafter(f, 0.0f)), bound);
  }
}

}  // namespace
}  // namespace kestrane::solver
