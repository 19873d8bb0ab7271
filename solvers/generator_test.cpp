// SPDX-License-Identifier: GPL-3.0-or-later
// The network generator: exact shape, simple, connected, reachable from node 1 in every class,
// values on the grid, reproducible from the seed, uniform spanning trees.
#include <gtest/gtest.h>

#include <map>
#include <numeric>
#include <set>

#include "formats/fixed_columns.h"
#include "solvers/arc_model.h"
#include "solvers/graph_file.h"
#include "solvers/network_generator.h"
#include "solvers/path_algebra.h"
#include "solvers/random_source.h"

namespace kestrane::solver {
namespace {

// The random source is pinned to known outputs, then drives the network tests. Fixed seeds make
// the draws repeatable, so a statistical tolerance gives the same verdict on each run. Generated
// text is read back with parseGraph, and the links are checked twice: by union-find for connection
// regardless of direction, and by a search along the arcs of buildArcs.
TEST(RandomSource, KnownOutputsAndUnbiasedBounds) {
  RandomSource zero(0);
  EXPECT_EQ(zero.next(), 0x99ec5f36cb75f2b4ULL);
  EXPECT_EQ(zero.next(), 0xbf6e1f784956452aULL);
  RandomSource fortyTwo(42);
  EXPECT_EQ(fortyTwo.next(), 0x15780b2e0c2ec716ULL);

  RandomSource r(7);
  std::map<std::int64_t, int> counts;
  for (int i = 0; i < 30000; ++i) ++counts[r.between(1, 3)];
  // A value never drawn has no entry, so the loop below could not notice it; the size check does.
  ASSERT_EQ(counts.size(), 3u);
  // With chance 1/3 over 30000 draws the standard deviation is about 82, so 400 is nearly five of
  // them.
  for (const auto& [value, count] : counts) EXPECT_NEAR(count, 10000, 400) << value;
}

// Halves the path as it climbs: each node visited is hung on its grandparent. In the chain 1, 2,
// 3, 4 with root 4, find(1) hangs 1 on 3, steps to 3, then reaches 4. A root must be its own
// parent, or the loop does not end.
int find(std::vector<int>& parent, int x) {
  while (parent[static_cast<std::size_t>(x)] != x)
    x = parent[static_cast<std::size_t>(x)] =
        parent[static_cast<std::size_t>(parent[static_cast<std::size_t>(x)])];
  return x;
}

bool allReachableFromNodeOne(int n, const LinkTable& links, const PathAlgebra& algebra) {
  std::vector<std::vector<int>> out(static_cast<std::size_t>(n) + 1);
  const ArcModel arcs = buildArcs(n, links, algebra);
  for (std::size_t u = 1; u <= static_cast<std::size_t>(n); ++u)
    for (auto a = static_cast<std::size_t>(arcs.first[u]);
         a < static_cast<std::size_t>(arcs.first[u + 1]); ++a)
      out[u].push_back(arcs.target[a]);
  std::vector<bool> seen(static_cast<std::size_t>(n) + 1, false);
  std::vector<int> stack{1};
  // Nodes are marked when pushed, not when popped, so none is stacked or counted twice.
  seen[1] = true;
  int count = 1;
  while (!stack.empty()) {
    const int u = stack.back();
    stack.pop_back();
    for (const int v : out[static_cast<std::size_t>(u)])
      if (!seen[static_cast<std::size_t>(v)]) {
        seen[static_cast<std::size_t>(v)] = true;
        ++count;
        stack.push_back(v);
      }
  }
  return count == n;
}

TEST(Generator, NetworksHaveTheAskedShapeAndValues) {
  struct Row {
    const char* name;
    int nodes;
    int links;
    Range range;
  };
  // The link counts include both extremes: n - 1 for a tree and n(n - 1)/2 when complete, as 141 ×
  // 140 / 2 = 9870.
  const Row rows[] = {
      {"one node", 1, 0, Range::ZeroToOne},
      {"two nodes", 2, 1, Range::OneToInfinity},
      {"a tree", 10, 9, Range::ZeroToInfinity},
      {"the front end's default", 10, 15, Range::ZeroToOne},
      {"complete", 10, 45, Range::OneToInfinity},
      {"complete on 141 nodes", 141, 9870, Range::ZeroToInfinity},
      {"sparse, 1000 nodes", 1000, 9999, Range::ZeroToOne},
      {"9999 nodes", 9999, 9999, Range::ZeroToInfinity},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    RandomSource random(2024);
    const std::string text = generateGraphText(row.nodes, row.links, row.range, random);
    // parseGraph rejects node 0, nodes above the count, self-loops and repeated links.
    const LinkTable links = parseGraph(text, "graph.dat", row.nodes, Operator::Times);
    ASSERT_EQ(static_cast<int>(links.size()), row.links);

    // Values are compared as text, so a right number in the wrong format fails too.
    std::set<std::string> grid;
    for (int j = 1; j <= 1000; ++j) grid.insert(gridValueText(row.range, j));
    std::vector<int> parent(static_cast<std::size_t>(row.nodes) + 1);
    std::iota(parent.begin(), parent.end(), 0);
    int components = row.nodes;
    for (const formats::TextLine& line : formats::SplitLines(text)) {
      ASSERT_EQ(line.ending, "\r\n");
      std::string again;
      formats::AppendLinkLine(again, formats::AtoI(formats::Field(line.text, 0, 4)),
                              formats::AtoI(formats::Field(line.text, 6, 7)),
                              formats::Field(line.text, 15));
      EXPECT_EQ(again, std::string(line.text) + "\r\n") << "not in the \"%4d  %7d  %.3f\" layout";
      EXPECT_TRUE(grid.count(std::string(formats::Field(line.text, 15)))) << line.text;
    }
    for (const Link& l : links) {
      const double low = row.range == Range::OneToInfinity ? 1.0 : 0.001;
      const double high = row.range == Range::ZeroToOne ? 1.0 : 1000.0;
      EXPECT_TRUE(l.value >= low && l.value <= high) << l.value;
      // The bounds 0.001 to 1000 would let 1 through, so it is ruled out separately.
      if (row.range == Range::ZeroToInfinity) {
        EXPECT_NE(l.value, 1.0);
      }
      const int ra = find(parent, l.a), rb = find(parent, l.b);
      if (ra != rb) {
        // Root is joined to root; hanging l.a itself would cut it off from the rest of its
        // component.
        parent[static_cast<std::size_t>(ra)] = rb;
        --components;
      }
    }
    EXPECT_EQ(components, 1) << "not connected";
    for (const Operator op : {Operator::Plus, Operator::Times, Operator::Minus, Operator::Divide})
      for (const Objective obj : {Objective::Maximise, Objective::Minimise})
        EXPECT_TRUE(allReachableFromNodeOne(row.nodes, links, PathAlgebra(op, obj)))
            << "operator " << static_cast<int>(op) << " objective " << static_cast<int>(obj);
  }
}

TEST(Generator, TheSeedFixesTheBytes) {
  RandomSource a(99), b(99), c(100);
  const std::string first = generateGraphText(50, 100, Range::ZeroToInfinity, a);
  // A fresh source with the same seed is needed, as the first call has already advanced a.
  EXPECT_EQ(first, generateGraphText(50, 100, Range::ZeroToInfinity, b));
  EXPECT_NE(first, generateGraphText(50, 100, Range::ZeroToInfinity, c));
}

TEST(Generator, SpanningTreesAreUniform) {
  // Cayley: 4^2 = 16 labelled trees on 4 nodes, each drawn about 1000 times in 16000.
  RandomSource random(5);
  std::map<std::set<std::pair<int, int>>, int> counts;
  for (int i = 0; i < 16000; ++i) {
    std::set<std::pair<int, int>> tree;
    // Ends are put in order, so 2-1 and 1-2 count as the same edge.
    for (auto [u, v] : randomSpanningTree(4, random)) tree.insert({std::min(u, v), std::max(u, v)});
    ASSERT_EQ(tree.size(), 3u);
    ++counts[tree];
  }
  ASSERT_EQ(counts.size(), 16u);
  // The standard deviation is about 31, so 150 is nearly five of them.
  for (const auto& [tree, count] : counts) EXPECT_NEAR(count, 1000, 150);
}

}  // namespace
}  // namespace kestrane::solver
