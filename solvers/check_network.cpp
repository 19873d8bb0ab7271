// SPDX-License-Identifier: GPL-3.0-or-later
#include "solvers/check_network.h"

#include "solvers/decimal.h"

namespace kestrane::solver::check {

std::string problemWords(const Problem& p) {
  static const char* const ops[] = {"", "+", "x", "-", "/"};
  return std::string("under ") + ops[static_cast<int>(p.op)] +
         (p.objective == Objective::Maximise ? " maximised" : " minimised");
}

std::string pathWords(const std::vector<int>& nodes) {
  std::string text;
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    if (i > 0) text += " -> ";
    text += std::to_string(nodes[i]);
  }
  return text;
}

namespace {

// The sign of m × 10^e - 1, for m >= 0.
int compareWithOne(std::int64_t m, std::int32_t e) {
  if (m <= 0) return -1;
  if (e >= 0) return e == 0 ? (m > 1) - (m < 1) : 1;
  if (e < -18) return -1;  // m < 2^63 < 10^19 <= 10^-e
  std::int64_t p = 1;
  for (std::int32_t k = e; k < 0; ++k) p *= 10;
  return (m > p) - (m < p);
}

}  // namespace

// The number of decimal digits of |m| (1 for 0).
int digitsOf(std::int64_t m) {
  std::uint64_t u = m < 0 ? 0 - static_cast<std::uint64_t>(m) : static_cast<std::uint64_t>(m);
  int digits = 1;
  for (; u >= 10; u /= 10) ++digits;
  return digits;
}

void buildNetwork(Network& net, CancelPoint& cancel) {
  const bool additive = net.additive();
  const Operator op = net.problem.op;
  net.effect.resize(net.links.size());
  for (std::size_t i = 0; i < net.links.size(); ++i) {
    cancel.poll();
    const LinkValue v = net.valueOf(i);
    int up =
        additive ? (v.mantissa > 0) - (v.mantissa < 0) : compareWithOne(v.mantissa, v.exponent);
    if (op == Operator::Minus || op == Operator::Divide) up = -up;
    net.effect[i] = static_cast<std::int8_t>(net.maximises() ? up : -up);
  }
}

// The nodes that node 1 reaches over the arcs, found once and kept. Most checks never need
// them: a whole tree whose nodes no arc leaves is all that node 1 reaches.
namespace {

// The arcs, as adjacency arrays with the link of each.
struct ArcList {
  std::vector<std::int32_t> first, to, link;
};

ArcList arcsOf(const Network& net, CancelPoint& cancel) {
  const auto n = static_cast<std::size_t>(net.nodeCount);
  ArcList arcs;
  arcs.first.assign(n + 2, 0);
  for (std::size_t i = 0; i < net.links.size(); ++i) {
    ++arcs.first[static_cast<std::size_t>(net.links.a(i)) + 1];
    if (net.twoWay(i)) ++arcs.first[static_cast<std::size_t>(net.links.b(i)) + 1];
  }
  for (std::size_t u = 1; u < arcs.first.size(); ++u) arcs.first[u] += arcs.first[u - 1];
  arcs.to.resize(static_cast<std::size_t>(arcs.first.back()));
  arcs.link.resize(arcs.to.size());
  std::vector<std::int32_t> fill(arcs.first.begin(), arcs.first.end() - 1);
  for (std::size_t i = 0; i < net.links.size(); ++i) {
    cancel.poll();
    const int a = net.links.a(i), b = net.links.b(i);
    for (const bool forward : {true, false}) {
      if (!forward && !net.twoWay(i)) break;
      const auto slot = static_cast<std::size_t>(fill[static_cast<std::size_t>(forward ? a : b)]++);
      arcs.to[slot] = forward ? b : a;
      arcs.link[slot] = static_cast<std::int32_t>(i);
    }
  }
  return arcs;
}

// The nodes reached from the seeds (marked in `reached`, which may hold more) over the arcs
// that follow(u, arc) allows.
template <class Follow>
void reach(const ArcList& arcs, std::vector<std::int32_t> seeds, std::vector<std::uint8_t>& reached,
           CancelPoint& cancel, Follow follow) {
  for (const std::int32_t s : seeds) reached[static_cast<std::size_t>(s)] = 1;
  while (!seeds.empty()) {
    const auto u = static_cast<std::size_t>(seeds.back());
    seeds.pop_back();
    for (auto k = static_cast<std::size_t>(arcs.first[u]);
         k < static_cast<std::size_t>(arcs.first[u + 1]); ++k) {
      cancel.poll();
      const auto v = static_cast<std::size_t>(arcs.to[k]);
      if (reached[v] || !follow(u, k)) continue;
      reached[v] = 1;
      seeds.push_back(arcs.to[k]);
    }
  }
}

// Under × minimised: the nodes that a walk of value 0 reaches (Z), and the nodes that kept arcs
// reach: every reachable node outside Z (a tree of the problem without zeros holds them), and the
// nodes of Z reached over a link of 0, or from a node of Z other than node 1.
void findZeroWalks(const Network& net, const ArcList& arcs, ZeroReach& z, CancelPoint& cancel) {
  const std::size_t size = z.reachable.size();
  std::vector<std::int32_t> heads;
  for (std::size_t u = 1; u < size; ++u)
    for (auto k = static_cast<std::size_t>(arcs.first[u]);
         z.reachable[u] && k < static_cast<std::size_t>(arcs.first[u + 1]); ++k)
      if (net.isZero(static_cast<std::size_t>(arcs.link[k]))) heads.push_back(arcs.to[k]);
  z.zeroWalk.assign(size, 0);
  reach(arcs, heads, z.zeroWalk, cancel, [](std::size_t, std::size_t) { return true; });
  z.rootZero = z.zeroWalk[1] != 0;
  z.kept.assign(size, 0);
  std::vector<std::int32_t> seeds{1};
  for (std::size_t v = 2; v < size; ++v)
    if (z.reachable[v] && !z.zeroWalk[v]) seeds.push_back(static_cast<std::int32_t>(v));
  reach(arcs, seeds, z.kept, cancel, [&](std::size_t u, std::size_t k) {
    return z.zeroWalk[static_cast<std::size_t>(arcs.to[k])] &&
           ((z.zeroWalk[u] && u != 1) || net.isZero(static_cast<std::size_t>(arcs.link[k])));
  });
}

}  // namespace

const std::vector<std::uint8_t>& reachableNodes(Network& net, CancelPoint& cancel) {
  if (!net.reachable.empty()) return net.reachable;
  const ArcList arcs = arcsOf(net, cancel);
  net.reachable.assign(static_cast<std::size_t>(net.nodeCount) + 1, 0);
  reach(arcs, {1}, net.reachable, cancel, [](std::size_t, std::size_t) { return true; });
  return net.reachable;
}

const ZeroReach* zeroReach(Network& net, CancelPoint& cancel) {
  if (net.problem.op != Operator::Times) return nullptr;
  if (!net.zeros) {
    net.zeros.emplace();
    bool any = false;
    for (std::size_t i = 0; i < net.links.size() && !any; ++i) any = net.isZero(i);
    net.zeros->present = any;
    if (any) {
      ZeroReach& z = *net.zeros;
      const ArcList arcs = arcsOf(net, cancel);
      z.reachable = reachableNodes(net, cancel);
      z.nonZeroReach.assign(z.reachable.size(), 0);
      reach(arcs, {1}, z.nonZeroReach, cancel, [&](std::size_t, std::size_t k) {
        return !net.isZero(static_cast<std::size_t>(arcs.link[k]));
      });
      if (net.maximises())
        z.kept = z.reachable;
      else
        findZeroWalks(net, arcs, z, cancel);
    }
  }
  return net.zeros->present ? &*net.zeros : nullptr;
}

}  // namespace kestrane::solver::check
