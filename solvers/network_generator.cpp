// SPDX-License-Identifier: GPL-3.0-or-later
#include "solvers/network_generator.h"

#include <cmath>
#include <cstdint>
#include <unordered_set>

#include "formats/fixed_columns.h"
#include "solvers/decimal.h"
#include "solvers/graph_file.h"

namespace kestrane::solver {

namespace {

// The smaller node goes in the high half, so both directions of a pair share one key: (5, 2) and
// (2, 5) both give 2 · 2^32 + 5.
std::uint64_t pairKey(int u, int v) {
  if (u > v) std::swap(u, v);
  return (static_cast<std::uint64_t>(u) << 32) | static_cast<std::uint32_t>(v);
}

// Both rank and parent are indexed by node number, with slot 0 unused.
struct OrientedTree {
  std::vector<std::pair<int, int>> links;  // (parent, child), in breadth-first order from node 1
  std::vector<int> rank;                   // place in that order
  std::vector<int> parent;                 // 0 for node 1

  // A tree link joins a node to its parent, so two lookups decide it without a search. Node 1's
  // parent, 0, matches no node.
  bool has(int u, int v) const {
    return parent[static_cast<std::size_t>(u)] == v || parent[static_cast<std::size_t>(v)] == u;
  }
};

OrientedTree orientAwayFromNodeOne(int n, const std::vector<std::pair<int, int>>& tree) {
  std::vector<int> first(static_cast<std::size_t>(n) + 2, 0);
  for (const auto& [u, v] : tree) {
    ++first[static_cast<std::size_t>(u) + 1];
    ++first[static_cast<std::size_t>(v) + 1];
  }
  for (std::size_t i = 1; i < first.size(); ++i) first[i] += first[i - 1];
  std::vector<int> neighbour(tree.size() * 2);
  std::vector<int> fill(first.begin(), first.end() - 1);
  for (const auto& [u, v] : tree) {
    neighbour[static_cast<std::size_t>(fill[static_cast<std::size_t>(u)]++)] = v;
    neighbour[static_cast<std::size_t>(fill[static_cast<std::size_t>(v)]++)] = u;
  }
  OrientedTree oriented;
  std::vector<int>& rank = oriented.rank;
  std::vector<int>& parent = oriented.parent;
  rank.assign(static_cast<std::size_t>(n) + 1, -1);
  parent.assign(static_cast<std::size_t>(n) + 1, 0);
  // Breadth first from node 1. Half the neighbours met are the parent, so instead of a branch,
  // mispredicted half the time, every neighbour is written and only a new one is kept: what
  // stands for a known one goes to the slot of node 0, which names no node, or past the end.
  std::vector<int> queue(static_cast<std::size_t>(n) + 1);
  std::vector<std::pair<int, int>>& links = oriented.links;
  links.resize(tree.size() + 1);
  queue[0] = 1;
  rank[1] = 0;
  std::size_t tail = 1;
  for (std::size_t head = 0; head < tail; ++head) {
    const int u = queue[head];
    for (int k = first[static_cast<std::size_t>(u)]; k < first[static_cast<std::size_t>(u) + 1];
         ++k) {
      const int v = neighbour[static_cast<std::size_t>(k)];
      const bool fresh = rank[static_cast<std::size_t>(v)] < 0;
      const std::size_t slot = fresh ? static_cast<std::size_t>(v) : 0;
      rank[slot] = static_cast<int>(tail);
      parent[slot] = u;
      queue[tail] = v;
      links[tail - 1] = {u, v};
      tail += fresh ? 1 : 0;
    }
  }
  rank[0] = -1;
  parent[0] = 0;
  links.resize(tail - 1);
  return oriented;
}

// `count` distinct pairs that are not tree links, uniformly: by rejection while they are few, else
// by a partial shuffle of every free pair.
std::vector<std::pair<int, int>> drawFreePairs(int n, std::size_t count, const OrientedTree& tree,
                                               RandomSource& random) {
  std::vector<std::pair<int, int>> drawn;
  drawn.reserve(count);
  const std::uint64_t nn = static_cast<std::uint64_t>(n);
  const std::uint64_t free = nn * (nn - 1) / 2 - tree.links.size();
  // With 10 nodes and 15 links, 6 pairs are wanted of 36 free, so rejection is used. With 7 nodes
  // and 21 links all 15 free pairs are wanted, and rejection would keep hitting taken ones. One
  // node gives 0 ≤ 0 and returns before any draw.
  if (count * 2 <= free) {
    std::unordered_set<std::uint64_t> taken;
    taken.reserve(count * 2);
    while (drawn.size() < count) {
      const int u = static_cast<int>(random.between(1, n));
      int v = static_cast<int>(random.between(1, n - 1));
      // Steps over u, which rules out self-links and keeps the other nodes equally likely: for n =
      // 5 and u = 3, draws 1 to 4 become 1, 2, 4, 5.
      if (v >= u) ++v;
      if (!tree.has(u, v) && taken.insert(pairKey(u, v)).second) drawn.emplace_back(u, v);
    }
    return drawn;
  }
  std::vector<std::pair<int, int>> pool;
  pool.reserve(static_cast<std::size_t>(free));
  for (int u = 1; u <= n; ++u)
    for (int v = u + 1; v <= n; ++v)
      if (!tree.has(u, v)) pool.emplace_back(u, v);
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t pick = i + static_cast<std::size_t>(random.below(pool.size() - i));
    std::swap(pool[i], pool[pick]);
    drawn.push_back(pool[i]);
  }
  return drawn;
}

// Needs j from 1 to 1000, which keeps both divisors at 1 or more.
void appendGridValue(std::string& out, Range range, int j) {
  switch (range) {
    case Range::ZeroToOne: appendMilli(out, j); break;
    case Range::OneToInfinity: appendFixed3(out, 1000.0 / j); break;
    case Range::ZeroToInfinity: appendFixed3(out, static_cast<double>(j) / (1001 - j)); break;
  }
}

// The links' lines and their table, with values drawn on the range's grid. Each grid point is
// printed once, and read back from its print: the solver works on the values as printed, so that
// reading the file back gives the same routes.
void writeLinks(GeneratedNetwork& net, const std::vector<std::pair<int, int>>& pairs, Range range,
                RandomSource& random) {
  struct GridPoint {
    std::string text;
    ShortDecimal exact;
    bool negativeZero = false;
  };
  std::vector<GridPoint> grid(1001);
  net.links.reserve(pairs.size());
  // The longest value text is "1000.000".
  formats::LinkLineWriter lines(net.text, pairs.size() * (formats::kLinkValueStart + 8 + 2));
  for (const auto& [a, b] : pairs) {
    GridPoint& point = grid[static_cast<std::size_t>(random.between(1, 1000))];
    if (point.text.empty()) {
      appendGridValue(point.text, range, static_cast<int>(&point - grid.data()));
      const DecimalValue value = parseDecimal(point.text);
      point.exact = withoutTrailingZeros(value.exact ? *value.exact
                                                     : ShortDecimal{value.milli.value_or(0), -3});
      point.negativeZero = point.exact.mantissa == 0 && std::signbit(value.value);
    }
    lines.Add(a, b, point.text);
    net.links.add(a, b, point.exact, static_cast<int>(net.links.size()) + 1, point.negativeZero);
  }
}

}  // namespace

std::vector<std::pair<int, int>> randomSpanningTree(int n, RandomSource& random) {
  std::vector<std::pair<int, int>> tree;
  if (n < 2) return tree;
  tree.reserve(static_cast<std::size_t>(n) - 1);
  std::vector<int> code(static_cast<std::size_t>(n) - 2);
  for (int& x : code) x = static_cast<int>(random.between(1, n));
  std::vector<int> degree(static_cast<std::size_t>(n) + 1, 1);
  for (const int x : code) ++degree[static_cast<std::size_t>(x)];
  // Linear decoding: `next` walks up over the leaves; a node that becomes a leaf below it is
  // taken at once.
  int next = 1;
  while (degree[static_cast<std::size_t>(next)] != 1) ++next;
  int leaf = next;
  for (const int x : code) {
    tree.emplace_back(leaf, x);
    if (--degree[static_cast<std::size_t>(x)] == 1 && x < next) {
      leaf = x;
    } else {
      do ++next;
      while (degree[static_cast<std::size_t>(next)] != 1);
      leaf = next;
    }
  }
  tree.emplace_back(leaf, n);
  return tree;
}

std::string gridValueText(Range range, int j) {
  std::string text;
  appendGridValue(text, range, j);
  return text;
}

GeneratedNetwork generateNetwork(int nodeCount, int linkCount, Range range, RandomSource& random) {
  const OrientedTree tree = orientAwayFromNodeOne(nodeCount, randomSpanningTree(nodeCount, random));
  std::vector<std::pair<int, int>> pairs;
  pairs.reserve(static_cast<std::size_t>(linkCount));
  pairs.assign(tree.links.begin(), tree.links.end());
  const std::size_t extra = static_cast<std::size_t>(linkCount) - pairs.size();
  for (auto [u, v] : drawFreePairs(nodeCount, extra, tree, random)) {
    if (tree.rank[static_cast<std::size_t>(v)] < tree.rank[static_cast<std::size_t>(u)])
      std::swap(u, v);
    pairs.emplace_back(u, v);
  }
  GeneratedNetwork net;
  writeLinks(net, pairs, range, random);
  return net;
}

std::string generateGraphText(int nodeCount, int linkCount, Range range, RandomSource& random) {
  return generateNetwork(nodeCount, linkCount, range, random).text;
}

}  // namespace kestrane::solver
