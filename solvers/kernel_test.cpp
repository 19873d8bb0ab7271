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
#include <utility>
#include <vector>

#include "solvers/adjacency.h"
#include "solvers/arc_model.h"
#include "solvers/bellman_ford.h"
#include "solvers/dijkstra.h"
#include "solvers/link_table.h"
#include "solvers/path_algebra.h"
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
      m.target.push_back(static_cast<std::uint16_t>(v));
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

// Label correcting against plain rounds that relax every arc until nothing changes (Bellman's),
// on networks whose sizes sit at the edges of the marks' words: fewer than 63 nodes (one word), a
// word's last node and the next, and past 4096 nodes (a second word of words, and the asking
// ahead). Negative costs run only upwards (no cycle: the labels must agree) or any way (a cycle:
// both must find one, and ours must be a real improving cycle).
std::vector<std::int64_t> plainRounds(const Adjacency<std::int64_t>& g, bool& cycle) {
  const int n = g.nodeCount();
  const ArcModel& m = *g.arcs;
  std::vector<std::int64_t> dist(static_cast<std::size_t>(n) + 1, unreachedKey<std::int64_t>());
  dist[1] = 0;
  cycle = false;
  for (int round = 0; round <= n; ++round) {
    bool changed = false;
    for (int u = 1; u <= n; ++u) {
      const auto du = dist[static_cast<std::size_t>(u)];
      if (du == unreachedKey<std::int64_t>()) continue;
      for (auto a = m.first[static_cast<std::size_t>(u)];
           a < m.first[static_cast<std::size_t>(u) + 1]; ++a) {
        auto& dv = dist[static_cast<std::size_t>(m.target[static_cast<std::size_t>(a)])];
        if (du + g.cost[static_cast<std::size_t>(a)] < dv) {
          dv = du + g.cost[static_cast<std::size_t>(a)];
          changed = true;
        }
      }
    }
    if (!changed) return dist;
  }
  cycle = true;
  return dist;
}

TEST(LabelCorrecting, AgreesWithPlainRoundsAtTheEdgesOfTheMarksWords) {
  RandomSource random(13);
  LabelCorrectingSpace space;  // kept from size to size, as the solver's callers may
  Labels<std::int64_t> labels;
  for (const int n : {2, 3, 61, 62, 63, 64, 65, 127, 128, 129, 4095, 4096, 4097, 8191, 8193}) {
    for (const bool anyDirection : {false, true}) {
      SCOPED_TRACE(std::to_string(n) + (anyDirection ? " nodes, arcs any way" : " nodes"));
      const ArcModel m = randomArcs(random, n, 2, anyDirection);
      const auto g =
          costs<std::int64_t>(m, random, [](RandomSource& r) { return r.between(-2, 20); });
      ExactKeyJudge<std::int64_t> judge(g);
      const std::vector<std::int32_t> cycle = bellmanFord(g, 1, labels, judge, space);
      bool plainCycle = false;
      const std::vector<std::int64_t> plain = plainRounds(g, plainCycle);
      ASSERT_EQ(!cycle.empty(), plainCycle);
      if (cycle.empty()) {
        EXPECT_EQ(labels.dist, plain);
        continue;
      }
      // A cycle: each node's successor has an arc from it, and the costs sum below 0.
      std::int64_t sum = 0;
      for (std::size_t i = 0; i < cycle.size(); ++i) {
        const std::int32_t u = cycle[i], v = cycle[(i + 1) % cycle.size()];
        std::int64_t best = unreachedKey<std::int64_t>();
        for (auto a = m.first[static_cast<std::size_t>(u)];
             a < m.first[static_cast<std::size_t>(u) + 1]; ++a)
          if (m.target[static_cast<std::size_t>(a)] == v)
            best = std::min(best, g.cost[static_cast<std::size_t>(a)]);
        ASSERT_NE(best, unreachedKey<std::int64_t>()) << u << " -> " << v;
        sum += best;
      }
      EXPECT_LT(sum, 0);
    }
  }
}

// A chain whose node numbers rise is carried whole in one round, whichever word its nodes lie in;
// one that falls takes a round a link.
struct RoundCount {
  static constexpr bool kTraces = true;
  int* rounds;
  template <class Key>
  void settle(std::int32_t, const Key&, std::int32_t) {}
  template <class Key>
  void relax(std::int32_t, std::int32_t, const Key&, bool) {}
  void round(int k) { *rounds = k; }
};

TEST(LabelCorrecting, ARisingChainTakesOneRoundAndAFallingOneARoundALink) {
  for (const int n : {10, 62, 63, 200, 5000}) {
    for (const bool rising : {true, false}) {
      SCOPED_TRACE(std::to_string(n) + (rising ? " nodes rising" : " nodes falling"));
      // 1 -> 2 -> ... -> n, or 1 -> n -> n - 1 -> ... -> 2, each arc of cost -1.
      ArcModel m;
      m.nodeCount = n;
      m.first.assign(static_cast<std::size_t>(n) + 2, 0);
      for (int u = 1; u <= n; ++u) {
        m.first[static_cast<std::size_t>(u)] = static_cast<std::int32_t>(m.target.size());
        const int v = rising ? u + 1 : (u == 1 ? n : u - 1);
        if (v <= n && v >= 2 && !(u == 2 && !rising)) {
          m.link.push_back(static_cast<std::int32_t>(m.target.size()));
          m.target.push_back(static_cast<std::uint16_t>(v));
        }
      }
      m.first[static_cast<std::size_t>(n) + 1] = static_cast<std::int32_t>(m.target.size());
      const auto g = withCosts<std::int64_t>(m, [](std::int32_t) { return std::int64_t{-1}; });
      ExactKeyJudge<std::int64_t> judge(g);
      Labels<std::int64_t> labels;
      LabelCorrectingSpace space;
      int rounds = 0;
      ASSERT_TRUE(bellmanFord(g, 1, labels, judge, space, RoundCount{&rounds}).empty());
      EXPECT_EQ(labels.dist[static_cast<std::size_t>(rising ? n : 2)], -(n - 1));
      EXPECT_EQ(rounds, rising ? 1 : n - 1);
    }
  }
}

// A node marked behind the sweep stays marked when the sweep takes the last node ahead of it in
// its word of marks: 1 marks 80 and 90, 80 marks 70 behind itself, then 90 leaves word 1 (64 to
// 127) with 70 alone in it; round 2 must still scan 70, the only way to 150.
TEST(LabelCorrecting, ANodeMarkedBehindTheSweepIsScannedInTheNextRound) {
  const std::vector<std::pair<std::int32_t, std::int32_t>> arcs{
      {1, 80}, {1, 90}, {70, 150}, {80, 70}};
  ArcModel m;
  m.nodeCount = 200;
  m.first.assign(202, 0);
  for (std::int32_t u = 1, i = 0; u <= 201; ++u) {
    m.first[static_cast<std::size_t>(u)] = static_cast<std::int32_t>(m.target.size());
    for (;
         i < static_cast<std::int32_t>(arcs.size()) && arcs[static_cast<std::size_t>(i)].first == u;
         ++i) {
      m.link.push_back(i);
      m.target.push_back(static_cast<std::uint16_t>(arcs[static_cast<std::size_t>(i)].second));
    }
  }
  const auto g = withCosts<std::int64_t>(m, [](std::int32_t) { return std::int64_t{-1}; });
  ExactKeyJudge<std::int64_t> judge(g);
  Labels<std::int64_t> labels;
  LabelCorrectingSpace space;
  int rounds = 0;
  ASSERT_TRUE(bellmanFord(g, 1, labels, judge, space, RoundCount{&rounds}).empty());
  EXPECT_EQ(labels.dist[150], -3);
  EXPECT_EQ(labels.pred[150], 70);
  EXPECT_EQ(rounds, 2);
}

// Compact links give every arc the link that plain ones do: over several high parts of the index
// (140,000 links), nodes whose arcs span them or have none, and one-way links among two-way ones,
// in a scrambled order so that each node's arcs interleave the parts.
TEST(ArcLinks, CompactLinksAreThoseOfPlainOnes) {
  constexpr int kNodes = 700;  // node 700 has no links
  LinkTable links;
  RandomSource random(7);
  std::vector<std::pair<int, int>> pairs;
  for (int a = 1; a < kNodes - 1; ++a)
    for (int b = a + 1; b < kNodes && pairs.size() < 140000; b += 1 + a % 2)
      pairs.push_back({a, b});
  for (std::size_t i = pairs.size(); i > 1; --i)
    std::swap(pairs[i - 1],
              pairs[static_cast<std::size_t>(random.between(0, static_cast<int>(i) - 1))]);
  for (std::size_t i = 0; i < pairs.size();
       ++i) {  // 0.5 runs both ways under x maximised, 2 one way
    const ShortDecimal value = i % 3 == 0 ? ShortDecimal{2, 0} : ShortDecimal{5, -1};
    links.add(pairs[i].first, pairs[i].second, value, static_cast<int>(i) + 1);
  }
  const PathAlgebra algebra(Operator::Times, Objective::Maximise);
  std::vector<double> plainCost, compactCost;
  const auto value = [](std::size_t i, bool) { return static_cast<double>(i); };
  const ArcModel plain = buildArcs(kNodes, links, algebra, plainCost, value, false);
  const ArcModel compact = buildArcs(kNodes, links, algebra, compactCost, value, true);
  ASSERT_GT(plain.arcCount(), links.size());
  ASSERT_TRUE(compact.link.compact());
  ASSERT_FALSE(plain.link.compact());
  ASSERT_EQ(compact.arcCount(), plain.arcCount());
  EXPECT_EQ(compact.first, plain.first);
  EXPECT_EQ(compact.target, plain.target);
  EXPECT_EQ(compactCost, plainCost);
  std::size_t wrong = 0;
  for (std::size_t a = 0; a < plain.arcCount(); ++a) wrong += compact.link[a] != plain.link[a];
  EXPECT_EQ(wrong, 0u);
  EXPECT_EQ(compact.link[plain.arcCount() - 1], plain.link[plain.arcCount() - 1]);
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
