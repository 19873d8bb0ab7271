// SPDX-License-Identifier: GPL-3.0-or-later
// The check of a claimed best-path tree, in phases: one line per node, branches that run over arcs
// back to node 1, their order from node 1 outward, the values along them with the certificate
// that no arc improves any of them, and the nodes listed against those node 1 reaches.
#include <algorithm>
#include <type_traits>
#include <variant>

#include "solvers/check_answer.h"
#include "solvers/input_error.h"

namespace kestrane::solver::check {

void checkValueText(Context& c, const LineIn& l, bool ofLink, ValueEngine& engine, int node) {
  std::string actual;
  const auto printed = parseExactDecimal(l.value);
  if (!printed) {
    c.faults.add(FaultKind::WrongValue, node, l.line,
                 l.value.empty()
                     ? std::string("there is no value from column 15")
                     : "the value " + quotedField(l.value) + " from column 15 is not a number");
    return;
  }
  const bool ok = std::visit(
      [&](auto& e) {
        return ofLink ? e.linkPrintedMatches(l.link, *printed, actual)
                      : e.printedMatches(node, *printed, actual);
      },
      engine);
  if (!ok)
    c.faults.add(FaultKind::WrongValue, node, l.line,
                 ofLink ? "the line prints " + quotedField(l.value) +
                              " for the arc, whose link has the value " + actual
                        : "the line prints " + quotedField(l.value) + " for node " +
                              std::to_string(node) + ", whose path from node 1 has the value " +
                              actual);
}

namespace {

// The certificate: no arc between nodes of whole branches gives its head a better value than
// its own; one fault per node, with the best path such an arc gives. One pass over the links, in
// their order. Returns whether some arc leaves the whole branches for another node.
template <class Engine>
bool certify(Context& c, const Tree& tree, Engine& engine) {
  const Network& net = c.net;
  // For each node, the arc that improves it most: its tail and its link.
  std::vector<std::int32_t> bestFrom(tree.pred.size(), 0), bestLink(tree.pred.size(), -1);
  bool leaves = false;
  for (std::size_t i = 0; i < net.links.size(); ++i) {
    c.cancel.poll();
    const int a = net.links.a(i), b = net.links.b(i);
    for (const bool forward : {true, false}) {
      if (!forward && !net.twoWay(i)) break;
      const int u = forward ? a : b, v = forward ? b : a;
      const auto from = static_cast<std::size_t>(u), to = static_cast<std::size_t>(v);
      if (!tree.leadsToRoot[from]) continue;
      if (!tree.leadsToRoot[to]) {
        leaves = true;
        continue;
      }
      const auto at = static_cast<std::int32_t>(i);
      if ((tree.pred[to] == u && tree.predLink[to] == at) || !engine.improves(u, at, v)) continue;
      if (bestLink[to] < 0 || engine.betterThan(u, at, bestFrom[to], bestLink[to])) {
        bestFrom[to] = u;
        bestLink[to] = at;
      }
    }
  }
  // A walk of value 0 back to node 1 gives it nothing a tree can use: node 1 stays the identity,
  // and every other node must be 0 (see rootZeroValues).
  const ZeroReach* zeros = c.net.zeros && c.net.zeros->present ? &*c.net.zeros : nullptr;
  for (std::size_t to = zeros && zeros->rootZero ? 2 : 1; to < bestLink.size(); ++to) {
    if (bestLink[to] < 0) continue;
    const int u = bestFrom[to], v = static_cast<int>(to);
    BetterPath better{tree.branchNodes(u), engine.extendedText(u, bestLink[to])};
    better.nodes.push_back(v);
    const int line = v == 1 ? 0 : c.lines[static_cast<std::size_t>(tree.lineIndex[to])].line;
    std::string detail;
    FaultKind kind = FaultKind::NotOptimal;
    if (tree.commonAncestor(u, v) == v) {
      kind = FaultKind::ImprovingCycle;
      const std::vector<int> round(better.nodes.begin() + tree.depth[to], better.nodes.end());
      detail = "the cycle " + pathWords(round) +
               " improves every path through it each time round (node " + std::to_string(v) +
               " gets " + better.value +
               " by going round once), so there is no best path: the answer is \"False\" with an "
               "improving cycle";
    } else {
      detail = "the arc " + std::to_string(u) + " -> " + std::to_string(v) + " gives node " +
               std::to_string(v) + " the better value " + better.value + " over the path " +
               pathWords(better.nodes);
    }
    c.faults.add(kind, v, line, std::move(detail), std::move(better));
  }
  return leaves;
}

// One line per node; node 1 is the root and has none.
Tree listNodes(Context& c) {
  const auto size = static_cast<std::size_t>(c.net.nodeCount) + 1;
  Tree tree;
  tree.pred.assign(size, 0);
  tree.predLink.assign(size, -1);
  tree.depth.assign(size, 0);
  tree.lineIndex.assign(size, -1);
  tree.leadsToRoot.assign(size, 0);
  for (std::size_t k = 0; k < c.lines.size(); ++k) {
    if (!c.usable[k]) continue;
    const LineIn& l = c.lines[k];
    const auto v = static_cast<std::size_t>(l.to);
    if (l.to == 1) {
      c.faults.add(FaultKind::SourceListed, 1, l.line,
                   "node 1 is the root of the tree and has no line of its own");
      continue;
    }
    if (tree.lineIndex[v] >= 0) {
      c.faults.add(FaultKind::RepeatedNode, l.to, l.line,
                   "node " + std::to_string(l.to) + " already has line " +
                       std::to_string(c.lines[static_cast<std::size_t>(tree.lineIndex[v])].line));
      continue;
    }
    tree.lineIndex[v] = static_cast<std::int32_t>(k);
    tree.pred[v] = l.from;
    tree.predLink[v] = l.link;
  }
  return tree;
}

const LineIn& lineOf(const Context& c, const Tree& tree, int v) {
  return c.lines[static_cast<std::size_t>(tree.lineIndex[static_cast<std::size_t>(v)])];
}

// The walk from some node closed on itself: a cycle of predecessors from v round to v.
void tellPredecessorCycle(Context& c, const Tree& tree, std::int32_t v) {
  std::vector<int> cycle{v};
  for (auto w = tree.pred[static_cast<std::size_t>(v)]; w != v;
       w = tree.pred[static_cast<std::size_t>(w)])
    cycle.push_back(w);
  const int lowest = *std::min_element(cycle.begin(), cycle.end());
  std::rotate(cycle.begin(), std::find(cycle.begin(), cycle.end(), lowest), cycle.end());
  cycle.push_back(lowest);
  c.faults.add(FaultKind::PredecessorCycle, lowest, lineOf(c, tree, lowest).line,
               "the predecessors run round " + pathWords(cycle) + " and never reach node 1");
}

enum BranchState : std::uint8_t { Unknown, OnWalk, Whole, Broken };

// Follows the predecessors from `start` until a node whose branch is known; returns how the
// branch ends, and leaves the nodes passed in `walk`.
BranchState followBranch(Context& c, const Tree& tree, std::vector<std::uint8_t>& state,
                         std::int32_t start, std::vector<std::int32_t>& walk) {
  for (std::int32_t v = start;; v = tree.pred[static_cast<std::size_t>(v)]) {
    c.cancel.poll();
    const auto at = static_cast<std::size_t>(v);
    if (state[at] == Whole || state[at] == Broken) return static_cast<BranchState>(state[at]);
    if (state[at] == OnWalk) {
      tellPredecessorCycle(c, tree, v);
      return Broken;
    }
    if (tree.lineIndex[at] < 0) {  // v != 1: its branch stops at a node without a line
      const int child = walk.back();
      c.faults.add(FaultKind::Detached, child, lineOf(c, tree, child).line,
                   "the predecessor " + std::to_string(v) + " of node " + std::to_string(child) +
                       " has no line of its own, so the branch does not lead back to node 1");
      state[at] = Broken;
      return Broken;
    }
    state[at] = OnWalk;
    walk.push_back(v);
    if (tree.predLink[at] < 0) return Broken;  // not an arc (told already)
  }
}

// Each branch must run over arcs back to node 1 without a cycle; the state of every node's.
std::vector<std::uint8_t> followBranches(Context& c, const Tree& tree) {
  const std::size_t size = tree.pred.size();
  std::vector<std::uint8_t> state(size, Unknown);
  state[1] = Whole;
  std::vector<std::int32_t> walk;
  for (std::size_t start = 2; start < size; ++start) {
    if (tree.lineIndex[start] < 0 || state[start] != Unknown) continue;
    walk.clear();
    const BranchState outcome =
        followBranch(c, tree, state, static_cast<std::int32_t>(start), walk);
    for (const std::int32_t w : walk) state[static_cast<std::size_t>(w)] = outcome;
  }
  return state;
}

// Whole branches, parents before children, with their depths.
void orderBranches(Tree& tree, const std::vector<std::uint8_t>& state) {
  const std::size_t size = tree.pred.size();
  std::vector<std::vector<std::int32_t>> children(size);
  for (std::size_t v = 2; v < size; ++v)
    if (state[v] == Whole)
      children[static_cast<std::size_t>(tree.pred[v])].push_back(static_cast<std::int32_t>(v));
  tree.order.push_back(1);
  tree.leadsToRoot[1] = 1;
  for (std::size_t k = 0; k < tree.order.size(); ++k)
    for (const std::int32_t child : children[static_cast<std::size_t>(tree.order[k])]) {
      tree.order.push_back(child);
      tree.leadsToRoot[static_cast<std::size_t>(child)] = 1;
      tree.depth[static_cast<std::size_t>(child)] =
          tree.depth[static_cast<std::size_t>(tree.order[k])] + 1;
    }
}

// Under × minimised, a walk of value 0 that comes back to node 1 makes every node's best value 0.
void rootZeroValues(Context& c, const Tree& tree, const ProductEngine& e) {
  const ZeroReach* zeros = zeroReach(c.net, c.cancel);
  if (!zeros || !zeros->rootZero) return;
  for (std::size_t k = 1; k < tree.order.size(); ++k) {
    const int v = tree.order[k];
    if (!e.zeroAt(v))
      c.faults.add(FaultKind::NotOptimal, v, lineOf(c, tree, v).line,
                   "a walk of value 0 comes back to node 1, so node " + std::to_string(v) +
                       "'s best value is 0, which its branch does not give it");
  }
}

// Values along the whole branches, and the certificate: no arc improves any node's value.
// Returns whether some arc leaves the whole branches.
bool checkValues(Context& c, const Tree& tree) {
  ValueEngine engine = makeEngine(c.net, tree);
  return std::visit(
      [&](auto& e) {
        for (std::size_t k = 1; k < tree.order.size(); ++k) {
          c.cancel.poll();
          const int v = tree.order[k];
          const auto at = static_cast<std::size_t>(v);
          e.extend(v, tree.pred[at], tree.predLink[at]);
          checkValueText(c, lineOf(c, tree, v), false, engine, v);
        }
        if constexpr (std::is_same_v<std::decay_t<decltype(e)>, ProductEngine>)
          rootZeroValues(c, tree, e);
        return certify(c, tree, e);
      },
      engine);
}

// A listed node that belongs in no tree: unreachable, or under × minimised of best value 0 only
// over a walk that passes a node twice.
void tellLeftOut(Context& c, const Tree& tree, int v, bool reached) {
  const int line = lineOf(c, tree, v).line;
  if (!reached)
    c.faults.add(FaultKind::UnreachableNode, v, line,
                 "no path from node 1 reaches node " + std::to_string(v) + " " +
                     problemWords(c.net.problem));
  else
    c.faults.add(FaultKind::NotOptimal, v, line,
                 "node " + std::to_string(v) +
                     "'s best value 0 needs a walk that passes a node twice, which no tree gives, "
                     "so it has no line after \"False\"");
}

// Listed nodes that belong in no tree, nodes that do and are not listed, and the verdict. When
// every listed node's branch is whole and no arc leaves them, they are what node 1 reaches;
// otherwise the arcs are followed from node 1. With links of 0 under ×, the nodes that kept arcs
// reach are the ones a tree holds.
std::string checkListing(Context& c, const Tree& tree, bool leaves, bool saysFalse) {
  const Network& net = c.net;
  const std::size_t size = tree.pred.size();
  const ZeroReach* zeros = zeroReach(c.net, c.cancel);
  bool closed = !leaves && !zeros;
  for (std::size_t v = 2; closed && v < size; ++v)
    closed = tree.lineIndex[v] < 0 || tree.leadsToRoot[v];
  const std::vector<std::uint8_t>& reachable =
      closed ? tree.leadsToRoot : reachableNodes(c.net, c.cancel);
  const std::vector<std::uint8_t>& belongs = zeros ? zeros->kept : reachable;
  int leftOut = 0, first = 0;
  for (std::size_t v = 2; v < size; ++v) {
    const bool listed = tree.lineIndex[v] >= 0;
    if (!belongs[v]) {
      ++leftOut;
      first = first ? first : static_cast<int>(v);
      if (listed) tellLeftOut(c, tree, static_cast<int>(v), reachable[v] != 0);
    } else if (!listed) {
      c.faults.add(FaultKind::MissingNode, static_cast<int>(v), 0,
                   "node " + std::to_string(v) + " can be reached from node 1 but has no line");
    }
  }
  if (!saysFalse && leftOut > 0)
    c.faults.add(FaultKind::MissingFalse, first, 1,
                 std::to_string(leftOut) + " node(s) cannot be reached from node 1" +
                     (belongs == reachable ? "" : " by a tree") + " (the first is node " +
                     std::to_string(first) + "), so the file must begin with \"False\"");
  if (saysFalse && leftOut == 0)
    c.faults.add(
        FaultKind::NeedlessFalse, 0, 1,
        "node 1 reaches every node, yet the file begins with \"False\" and holds no cycle");
  if (saysFalse)
    return "\"False\" and the best-path tree of the " + std::to_string(net.nodeCount - leftOut) +
           " nodes that node 1 reaches" + (belongs == reachable ? "" : " by a tree");
  return "the best-path tree of all " + std::to_string(net.nodeCount) + " nodes";
}

}  // namespace

std::string checkTree(Context& c, bool saysFalse) {
  Tree tree = listNodes(c);
  orderBranches(tree, followBranches(c, tree));
  const bool leaves = checkValues(c, tree);
  return checkListing(c, tree, leaves, saysFalse);
}

}  // namespace kestrane::solver::check
