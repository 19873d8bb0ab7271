// SPDX-License-Identifier: GPL-3.0-or-later
#include "solvers/zero_links.h"

namespace kestrane::solver {

namespace {

constexpr std::int32_t kSource = 1;

bool isZero(const LinkTable& links, std::size_t i) { return links.exact(i).mantissa == 0; }

// The nodes reached from the seeds over the arcs that `follow(arc)` allows.
template <class Follow>
std::vector<std::uint8_t> reachedFrom(const ArcModel& arcs, std::vector<std::int32_t> seeds,
                                      Follow follow) {
  std::vector<std::uint8_t> reached(static_cast<std::size_t>(arcs.nodeCount) + 1, 0);
  for (const std::int32_t s : seeds) reached[static_cast<std::size_t>(s)] = 1;
  while (!seeds.empty()) {
    const auto u = static_cast<std::size_t>(seeds.back());
    seeds.pop_back();
    for (auto a = static_cast<std::size_t>(arcs.first[u]);
         a < static_cast<std::size_t>(arcs.first[u + 1]); ++a) {
      const auto v = static_cast<std::size_t>(arcs.target[a]);
      if (reached[v] || !follow(a)) continue;
      reached[v] = 1;
      seeds.push_back(arcs.target[a]);
    }
  }
  return reached;
}

}  // namespace

bool hasZeroProduct(const LinkTable& links, const PathAlgebra& algebra) {
  if (algebra.op() != Operator::Times) return false;
  for (std::size_t i = 0; i < links.size(); ++i)
    if (isZero(links, i)) return true;
  return false;
}

LinkTable linksOfNonZeroValue(int nodeCount, const LinkTable& links, const PathAlgebra& algebra,
                              const ArcModel& arcs) {
  std::vector<std::uint8_t> keep(static_cast<std::size_t>(nodeCount) + 1, 1);
  if (!algebra.maximises()) {
    // The nodes that a walk of value 0 reaches: from the head of a link of value 0 that node 1
    // reaches, anything.
    const auto reachable = reachedFrom(arcs, {kSource}, [](std::size_t) { return true; });
    std::vector<std::int32_t> heads;
    for (std::size_t u = 1; u < reachable.size(); ++u)
      for (auto a = static_cast<std::size_t>(arcs.first[u]);
           reachable[u] && a < static_cast<std::size_t>(arcs.first[u + 1]); ++a)
        if (isZero(links, static_cast<std::size_t>(arcs.link[a]))) heads.push_back(arcs.target[a]);
    const auto zero = reachedFrom(arcs, heads, [](std::size_t) { return true; });
    for (std::size_t v = 0; v < keep.size(); ++v) keep[v] = !zero[v];
  }
  LinkTable kept;
  for (std::size_t i = 0; i < links.size(); ++i) {
    const auto a = static_cast<std::size_t>(links.a(i)), b = static_cast<std::size_t>(links.b(i));
    if (!isZero(links, i) && keep[a] && keep[b])
      kept.add(links.a(i), links.b(i), links.exact(i), links.line(i));
  }
  return kept;
}

void hangZeroNodes(const LinkTable& links, const ArcModel& arcs, std::vector<std::int32_t>& pred) {
  const std::size_t size = pred.size();
  // The nodes in the tree so far have values other than 0; node 1 has the identity.
  std::vector<std::uint8_t> inTree(size, 0), zeroValue(size, 0);
  std::vector<std::int32_t> queue{kSource};
  inTree[kSource] = 1;
  for (std::size_t v = 2; v < size; ++v)
    if (pred[v] != 0) {
      inTree[v] = 1;
      queue.push_back(static_cast<std::int32_t>(v));
    }
  // Breadth first, so the nodes of value 0 hang as close to the tree as they can.
  for (std::size_t k = 0; k < queue.size(); ++k) {
    const auto u = static_cast<std::size_t>(queue[k]);
    for (auto a = static_cast<std::size_t>(arcs.first[u]);
         a < static_cast<std::size_t>(arcs.first[u + 1]); ++a) {
      const auto v = static_cast<std::size_t>(arcs.target[a]);
      if (inTree[v] || !(zeroValue[u] || isZero(links, static_cast<std::size_t>(arcs.link[a]))))
        continue;
      inTree[v] = zeroValue[v] = 1;
      pred[v] = static_cast<std::int32_t>(u);
      queue.push_back(static_cast<std::int32_t>(v));
    }
  }
}

}  // namespace kestrane::solver
