// SPDX-License-Identifier: GPL-3.0-or-later
#include "solvers/network_generator.h"

#include <cstdint>
#include <unordered_set>

#include "formats/fixed_columns.h"
#include "solvers/decimal.h"
#include "solvers/graph_file.h"

namespace kestrane::solver {

namespace {

std::uint64_t pairKey(int u, int v) {
  if (u > v) std::swap(u, v);
  return (static_cast<std::uint64_t>(u) << 32) | static_cast<std::uint32_t>(v);
}

struct OrientedTree {
  std::vector<std::pair<int, int>> links;  // (parent, child), in breadth-first order from node 1
  std::vector<int> rank;                   // place in that order
  std::vector<int> parent;                 // 0 for node 1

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
  rank.assign(static_cast<std::size_t>(n) + 1, -1);
  oriented.parent.assign(static_cast<std::size_t>(n) + 1, 0);
  std::vector<int> queue{1};
  queue.reserve(static_cast<std::size_t>(n));
  rank[1] = 0;
  oriented.links.reserve(tree.size());
  for (std::size_t head = 0; head < queue.size(); ++head) {
    const int u = queue[head];
    for (int k = first[static_cast<std::size_t>(u)]; k < first[static_cast<std::size_t>(u) + 1];
         ++k) {
      const int v = neighbour[static_cast<std::size_t>(k)];
      if (rank[static_cast<std::size_t>(v)] >= 0) continue;
      rank[static_cast<std::size_t>(v)] = static_cast<int>(queue.size());
      queue.push_back(v);
      oriented.parent[static_cast<std::size_t>(v)] = u;
      oriented.links.emplace_back(u, v);
    }
  }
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
  if (count * 2 <= free) {
    std::unordered_set<std::uint64_t> taken;
    taken.reserve(count * 2);
    while (drawn.size() < count) {
      const int u = static_cast<int>(random.between(1, n));
      int v = static_cast<int>(random.between(1, n - 1));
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

void appendGridValue(std::string& out, Range range, int j) {
  switch (range) {
    case Range::ZeroToOne: appendMilli(out, j); break;
    case Range::OneToInfinity: appendFixed3(out, 1000.0 / j); break;
    case Range::ZeroToInfinity: appendFixed3(out, static_cast<double>(j) / (1001 - j)); break;
  }
}

}  // namespace

std::vector<std::pair<int, int>> randomSpanningTree(int n, RandomSource& random) {
  std::vector<std::pair<int, int>> tree;
  if (n < 2) return tree;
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
  std::vector<std::pair<int, int>> pairs = tree.links;
  const std::size_t extra = static_cast<std::size_t>(linkCount) - pairs.size();
  for (auto [u, v] : drawFreePairs(nodeCount, extra, tree, random)) {
    if (tree.rank[static_cast<std::size_t>(v)] < tree.rank[static_cast<std::size_t>(u)])
      std::swap(u, v);
    pairs.emplace_back(u, v);
  }
  GeneratedNetwork net;
  net.text.reserve(pairs.size() * 26);
  net.links.reserve(pairs.size());
  // Each grid point is printed once, and read back from its print: the solver works on the values
  // as printed, so that reading the file back gives the same routes.
  struct GridPoint {
    std::string text;
    DecimalValue value;
  };
  std::vector<GridPoint> grid(1001);
  for (const auto& [a, b] : pairs) {
    GridPoint& point = grid[static_cast<std::size_t>(random.between(1, 1000))];
    if (point.text.empty()) {
      appendGridValue(point.text, range, static_cast<int>(&point - grid.data()));
      point.value = parseDecimal(point.text);
    }
    formats::AppendLinkLine(net.text, a, b, point.text);
    net.links.push_back({a, b, point.value.value, point.value.milli,
                         static_cast<int>(net.links.size()) + 1, point.value.exact});
  }
  return net;
}

std::string generateGraphText(int nodeCount, int linkCount, Range range, RandomSource& random) {
  return generateNetwork(nodeCount, linkCount, range, random).text;
}

}  // namespace kestrane::solver
