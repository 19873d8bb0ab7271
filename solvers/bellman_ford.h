// SPDX-License-Identifier: GPL-3.0-or-later
// Label-correcting search in rounds (Bellman 1958, Ford 1956, Moore 1959) for arcs of any cost,
// with subtree disassembly (Tarjan 1981) for early cycle detection. A round sweeps, in increasing
// node number, the nodes whose label changed since their last scan; the search stops when no
// label changes, after
// at most N - 1 rounds when no improving cycle is reachable. The predecessor links are kept as a
// tree with a preorder thread: when a label improves, the node's subtree is taken out of the tree
// (its labels no longer hold), and if the node whose arc improved it lies in that subtree, the arc
// closes an improving cycle, found as soon as it is in the predecessor links rather than after N
// rounds.
//
// Whether a label improves is decided by a judge: exactly, never by the rounding of a sum. A
// predecessor cycle therefore never forms, every cycle reported is confirmed by the judge, and a
// search that has not settled after 2N rounds is an internal error, not a hang.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <span>
#include <vector>

#include "solvers/adjacency.h"
#include "solvers/arc_model.h"
#include "solvers/changed_nodes.h"
#include "solvers/exact_products.h"
#include "solvers/input_error.h"
#include "solvers/labels.h"
#include "solvers/trace_hooks.h"

namespace kestrane::solver {

// The predecessor tree: for nodes in it, pred (in the labels), the arc from it, the hop depth and
// the tree in preorder as a ring through the source (label correcting only), a node's fields in
// one record, since they are written together when its label changes; `inTree` is 0 for nodes
// never reached and for those whose subtree was taken out.
struct SearchTree {
  struct Node {
    std::int32_t predArc = -1;
    std::int32_t depth = 0;
    std::int32_t next = 0, prev = 0;
  };
  std::vector<Node> node;
  std::vector<std::uint8_t> inTree;
};

// Integer keys (exact sums) decide by themselves.
template <class Key>
class ExactKeyJudge {
 public:
  explicit ExactKeyJudge(const Adjacency<Key>& g) : m_cost(g.cost) {}
  void reset(int) {}
  bool improves(const Labels<Key>& labels, const SearchTree&, std::int32_t, std::int32_t,
                std::int32_t v, Key candidate) const {
    return candidate < labels.dist[static_cast<std::size_t>(v)];
  }
  void labelled(std::int32_t, std::int32_t, std::int32_t, Key) {}
  bool cycleImproves(std::span<const std::int32_t> arcs) const {
    Int128 sum = 0;
    for (const std::int32_t a : arcs) sum += m_cost[static_cast<std::size_t>(a)];
    return sum < 0;
  }

 private:
  const std::vector<Key>& m_cost;
};

// Costs of logarithms whose rounding is bounded: a decision the bounds cannot make is asked of the
// exact products of the two tree paths, from their last common node. Labels of paths of value 0
// (a link of 0 under ×) are ±kZeroPathCost, which absorbs every other cost and compares exactly;
// two of them are equal, since a path of value 0 keeps it over any further link.
inline constexpr double kZeroPathCost = 1e300;

// A rounding bound kept as a float, as the judge takes each link's: the nearest float, or the
// next one up when that is below the bound.
inline float floatBound(double bound) {
  const auto f = static_cast<float>(bound);
  return static_cast<double>(f) < bound ? std::nextafter(f, std::numeric_limits<float>::infinity())
                                        : f;
}

// errorOf(i) bounds the error of the cost of the arcs of link i (a float from floatBound). It is
// asked only where the largest of the bounds leaves a decision open, so it may work the bound out
// again each time rather than keep one a link.
using LinkErrorOf = std::function<float(std::int32_t link)>;

class BoundedLogJudge {
 public:
  // errorCeiling: the largest of errorOf's bounds; arcLink[a] is the link of arc a.
  BoundedLogJudge(LinkErrorOf errorOf, double errorCeiling, const ArcLinks& arcLink,
                  const ExactProducts& exact)
      : m_errorOf(std::move(errorOf)),
        m_arcLink(arcLink),
        m_exact(exact),
        m_arcErrorCeiling(errorCeiling) {}
  void reset(int nodeCount) {
    m_error.assign(static_cast<std::size_t>(nodeCount) + 1, 0.0);
    m_errorCeiling = 0.0;
    m_boundCeiling = m_arcErrorCeiling;
  }

  bool improves(const Labels<double>& labels, const SearchTree& tree, std::int32_t u,
                std::int32_t a, std::int32_t v, double candidate) {
    const double current = labels.dist[static_cast<std::size_t>(v)];
    // A node never labelled (its label is its first; no node in the tree is unreached).
    if (current == unreachedKey<double>()) return true;
    // Most arcs lose by far more than any rounding bound: the bound below with every error at its
    // ceiling, so that no error need be looked up. (A cost of ±kZeroPathCost that loses here
    // loses below as well.)
    const double slack = std::fabs(candidate) + std::fabs(current);
    if (current - candidate < -(m_boundCeiling + slack * 0x1p-51)) return false;
    const bool candidateZero = std::fabs(candidate) >= kZeroPathCost / 2;
    const bool currentZero = std::fabs(current) >= kZeroPathCost / 2;
    if (candidateZero && currentZero)  // two paths of value 0 are equal; 0 stays 0 whatever follows
      return !tree.inTree[static_cast<std::size_t>(v)];
    if (candidateZero || currentZero) return candidate < current;
    const double gain = current - candidate;
    const double labelsBound = m_error[static_cast<std::size_t>(u)] +
                               m_error[static_cast<std::size_t>(v)] + slack * 0x1p-51;
    // The arc's own bound is looked up (a miss of the cache, the links being many and in no
    // order) only when the largest of them leaves the decision open.
    if (gain > labelsBound + m_arcErrorCeiling) return true;
    if (gain < -(labelsBound + m_arcErrorCeiling)) return false;
    const double bound = labelsBound + arcError(a);
    if (gain > bound) return true;
    if (gain < -bound || bound == 0.0) return false;
    // A label taken out of the tree stands for a path that no longer exists; any path about as
    // good replaces it (so every node reached is back in the tree when the search ends).
    if (!tree.inTree[static_cast<std::size_t>(v)]) return true;
    return compareTreePaths(labels, tree, u, a, v) > 0;
  }
  // A label's bound takes the largest of the links' bounds for its arc: looking up the arc's own
  // would miss the cache at every label change of a large network, and the links' bounds differ
  // little (each is a few dozen units of 2^-50, set by the digits of the decimal). A looser bound
  // only sends a few more near ties to the exact products.
  void labelled(std::int32_t v, std::int32_t u, std::int32_t, double candidate) {
    const double error =
        m_error[static_cast<std::size_t>(u)] + m_arcErrorCeiling + std::fabs(candidate) * 0x1p-52;
    m_error[static_cast<std::size_t>(v)] = error;
    if (error > m_errorCeiling) {
      m_errorCeiling = error;
      m_boundCeiling = 2 * error + m_arcErrorCeiling;
    }
  }
  bool cycleImproves(std::span<const std::int32_t> arcs) {
    m_a.clear();
    for (const std::int32_t arc : arcs) m_a.push_back(m_arcLink[static_cast<std::size_t>(arc)]);
    return m_exact.compare(m_a, {}) > 0;
  }

 private:
  double arcError(std::int32_t a) const {
    return m_errorOf(m_arcLink[static_cast<std::size_t>(a)]);
  }

  // The tree path to u with the arc a, against the tree path to v.
  int compareTreePaths(const Labels<double>& labels, const SearchTree& tree, std::int32_t u,
                       std::int32_t a, std::int32_t v) {
    m_a.assign(1, m_arcLink[static_cast<std::size_t>(a)]);
    m_b.clear();
    auto up = [&](std::int32_t& x, std::vector<std::int32_t>& links) {
      links.push_back(
          m_arcLink[static_cast<std::size_t>(tree.node[static_cast<std::size_t>(x)].predArc)]);
      x = labels.pred[static_cast<std::size_t>(x)];
    };
    const auto depth = [&](std::int32_t x) { return tree.node[static_cast<std::size_t>(x)].depth; };
    while (depth(u) > depth(v)) up(u, m_a);
    while (depth(v) > depth(u)) up(v, m_b);
    while (u != v) {
      up(u, m_a);
      up(v, m_b);
    }
    return m_exact.compare(m_a, m_b);
  }

  LinkErrorOf m_errorOf;
  const ArcLinks& m_arcLink;
  const ExactProducts& m_exact;
  std::vector<double> m_error;  // per node: a bound on the rounding in its label
  double m_errorCeiling = 0.0;  // the largest of them
  double m_arcErrorCeiling;
  double m_boundCeiling = 0.0;  // the bound of a comparison with every error at its ceiling
  std::vector<std::int32_t> m_a, m_b;
};

// What a label-correcting search works in, kept between searches so that one at a size already
// seen allocates nothing.
struct LabelCorrectingSpace {
  SearchTree tree;
  ChangedNodes changed;  // the nodes whose arcs are to be scanned
  std::vector<std::int32_t> cycleArcs;
  std::vector<std::int32_t> cycle;  // the improving cycle found

  void reset(int nodeCount) {
    const auto size = static_cast<std::size_t>(nodeCount) + 1;
    if (tree.inTree.size() != size) {
      // A node's record is written when it joins the tree and read only then.
      tree.node.assign(size, SearchTree::Node{});
      tree.inTree.resize(size);
    }
    std::fill(tree.inTree.begin(), tree.inTree.end(), std::uint8_t{0});
    changed.reset(nodeCount);
  }
};

// Returns the nodes of an improving cycle in the direction of its arcs, starting at its lowest
// node, or nothing when the labels are final. Throws InternalError when a check that no input
// should fail does fail.
//
// A round is one sweep over the nodes in increasing number, scanning each node whose label
// changed since its last scan; a node that the sweep itself changes ahead of it is scanned in the
// same sweep (Gauss-Seidel), one behind it in the next. So after round k every node with a best
// path of k arcs has its label, and a path that rises in node number is carried whole in one
// round. A node whose subtree was taken out stays marked and is passed over unless a new label
// has brought it back.
namespace detail {

// Takes v's subtree out of the tree and its thread, and returns the node after it on the thread;
// -1 when u is in the subtree (the arc u -> v closes a cycle; the tree is then left as it was
// found so far).
inline std::int32_t detachSubtree(LabelCorrectingSpace& space, std::int32_t source, std::int32_t u,
                                  std::int32_t v) {
  SearchTree::Node* const node = space.tree.node.data();
  std::uint8_t* const inTree = space.tree.inTree.data();
  const std::int32_t depth = node[v].depth;
  std::int32_t x = node[v].next;
  for (; x != source && node[x].depth > depth; x = node[x].next) {
    if (x == u) return -1;
    inTree[x] = 0;
  }
  node[node[v].prev].next = x;
  node[x].prev = node[v].prev;
  return x;
}

// The cycle that the arc a from u closes through v, confirmed by the judge: its nodes in the
// direction of its arcs, from its lowest node.
template <class Key, class Judge>
std::vector<std::int32_t> closedCycle(const Labels<Key>& labels, Judge& judge,
                                      LabelCorrectingSpace& space, std::int32_t u, std::int32_t a,
                                      std::int32_t v) {
  std::vector<std::int32_t> cycle;
  space.cycleArcs.assign(1, a);
  for (std::int32_t y = u; y != v; y = labels.pred[static_cast<std::size_t>(y)]) {
    cycle.push_back(y);
    space.cycleArcs.push_back(space.tree.node[static_cast<std::size_t>(y)].predArc);
  }
  cycle.push_back(v);
  if (!judge.cycleImproves(space.cycleArcs))
    throw InternalError("a cycle through node " + std::to_string(v) +
                        " was taken for improving but is not");
  std::reverse(cycle.begin(), cycle.end());
  std::rotate(cycle.begin(), std::min_element(cycle.begin(), cycle.end()), cycle.end());
  return cycle;
}

[[noreturn]] inline void unsettled(int n) {
  throw InternalError("the label-correcting search did not settle after " +
                      std::to_string(2 * n + 1) + " rounds and found no improving cycle");
}

// The search starts from the source, alone in the tree, and scans it first.
inline void plantRoot(LabelCorrectingSpace& space, std::int32_t source) {
  const auto at = static_cast<std::size_t>(source);
  space.tree.inTree[at] = 1;
  space.tree.node[at] = {-1, 0, source, source};
}

// Asks for node w's arcs and label ahead of its scan.
template <class Key>
inline void askFor(std::int32_t w, const std::int32_t* first, const std::uint16_t* target,
                   const Key* cost, const Key* dist) {
  __builtin_prefetch(target + first[w]);
  __builtin_prefetch(cost + first[w]);
  __builtin_prefetch(dist + w);
}

// v joins the tree as u's first child over the arc a, just after u on the thread.
inline void attachBelow(SearchTree::Node* node, std::uint8_t* inTree, std::int32_t u,
                        std::int32_t a, std::int32_t v) {
  const std::int32_t after = node[u].next;
  node[v] = {a, node[u].depth + 1, after, u};
  inTree[v] = 1;
  node[after].prev = v;
  node[u].next = v;
}

// Scans node u's arcs; returns false when one closes an improving cycle, left in space.cycle.
// A node marked between u and `next` becomes the next one.
template <bool kAskAhead, class Key, class Judge, class Observer, class Marks>
bool scanArcs(const Adjacency<Key>& g, int source, Labels<Key>& labels, Judge& judge,
              LabelCorrectingSpace& space, Observer& observer, Marks& changed, std::int32_t u,
              std::size_t& next) {
  Key* const dist = labels.dist.data();
  std::int32_t* const pred = labels.pred.data();
  const std::int32_t* const first = g.arcs->first.data();
  const std::uint16_t* const target = g.arcs->target.data();
  const Key* const cost = g.cost.data();
  std::uint8_t* const inTree = space.tree.inTree.data();
  SearchTree::Node* const node = space.tree.node.data();
  const Key du = dist[u];
  for (std::int32_t a = first[u], end = first[u + 1]; a < end; ++a) {
    const std::int32_t v = target[a];
    const Key candidate = du + cost[a];
    const bool better = judge.improves(labels, space.tree, u, a, v, candidate);
    if constexpr (Observer::kTraces) observer.relax(u, v, candidate, better);
    if (!better) continue;
    if (inTree[v]) {
      // Take v's subtree out; u in it means the arc closes a cycle through v.
      if (detachSubtree(space, source, u, v) < 0) {
        space.cycle = closedCycle(labels, judge, space, u, a, v);
        return false;
      }
      if (v == source) throw InternalError("the label of node 1 improved without a cycle");
    }
    dist[v] = candidate;
    pred[v] = u;
    attachBelow(node, inTree, u, a, v);
    judge.labelled(v, u, a, candidate);
    const auto at = static_cast<std::size_t>(v);
    if (changed.mark(at)) {
      if constexpr (kAskAhead) __builtin_prefetch(first + v);
      if (at > static_cast<std::size_t>(u) && at < next) next = at;
    }
  }
  return true;
}

template <bool kAskAhead, class Marks, class Key, class Judge, class Observer = NoTrace>
std::vector<std::int32_t> labelCorrecting(const Adjacency<Key>& g, int source, Labels<Key>& labels,
                                          Judge& judge, LabelCorrectingSpace& space, Marks changed,
                                          Observer observer = {}) {
  const int n = g.nodeCount();
  const std::uint8_t* const inTree = space.tree.inTree.data();
  labels.dist[static_cast<std::size_t>(source)] = Key{};
  plantRoot(space, source);
  int round = 1;
  if constexpr (Observer::kTraces) observer.round(round);
  for (auto at = static_cast<std::size_t>(source);;) {
    std::size_t next = changed.first(at + 1);
    // A node whose subtree was taken out, and that nothing has labelled since, is passed over.
    if (inTree[at]) {
      if constexpr (kAskAhead) {
        if (next != Marks::kNone)
          askFor(static_cast<std::int32_t>(next), g.arcs->first.data(), g.arcs->target.data(),
                 g.cost.data(), labels.dist.data());
      }
      if (!scanArcs<kAskAhead>(g, source, labels, judge, space, observer, changed,
                               static_cast<std::int32_t>(at), next))
        return std::move(space.cycle);
    }
    if (next == Marks::kNone) {  // the sweep is at its end: the next one starts
      next = changed.first(0);
      if (next == Marks::kNone) break;
      if (++round > 2 * n + 1) unsettled(n);
      if constexpr (Observer::kTraces) observer.round(round);
    }
    at = next;
    changed.unmark(at);
  }
  space.changed.clear = true;
  return {};
}

}  // namespace detail

template <class Key, class Judge, class Observer = NoTrace>
std::vector<std::int32_t> bellmanFord(const Adjacency<Key>& g, int source, Labels<Key>& labels,
                                      Judge& judge, LabelCorrectingSpace& space,
                                      Observer observer = {}) {
  const int n = g.nodeCount();
  labels.reset(n);
  judge.reset(n);
  space.reset(n);
  // On a large network a node's arc range and label have left the cache by the time the sweep
  // reaches it: asked for when the node is marked, and again while the node before it is scanned,
  // they are there by then. (Small networks stay in the cache, where the asking only costs.)
  if (n <= ChangedWord::kMostNodes)
    return detail::labelCorrecting<false>(g, source, labels, judge, space, ChangedWord{}, observer);
  const ChangedSweep sweep(space.changed);
  if (n >= 4096)
    return detail::labelCorrecting<true>(g, source, labels, judge, space, sweep, observer);
  return detail::labelCorrecting<false>(g, source, labels, judge, space, sweep, observer);
}

// The same, for a single search.
template <class Key, class Judge>
std::vector<std::int32_t> bellmanFord(const Adjacency<Key>& g, int source, Labels<Key>& labels,
                                      Judge& judge) {
  LabelCorrectingSpace space;
  return bellmanFord(g, source, labels, judge, space);
}

}  // namespace kestrane::solver
