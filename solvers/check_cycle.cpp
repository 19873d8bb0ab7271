// SPDX-License-Identifier: GPL-3.0-or-later
// The check of "False" with an improving cycle: the lines are arcs that form one cycle, node 1
// reaches it, and going round it improves a path exactly.
#include <variant>

#include "solvers/check_answer.h"

namespace kestrane::solver::check {

namespace {

// The links of the cycle the lines form, from the first line's predecessor round; nothing (with
// the faults told) when they do not form one cycle of arcs.
std::vector<std::int32_t> cycleLinks(Context& c) {
  // 0 can mean "not left yet" because no node has that number, but lines count from 0, so "not
  // entered yet" must be -1. Nodes index both arrays unchecked; claimsCycle accepts only lines
  // whose nodes are in range.
  const auto size = static_cast<std::size_t>(c.net.nodeCount) + 1;
  std::vector<std::int32_t> next(size, 0), lineInto(size, -1);
  bool whole = true;
  for (std::size_t k = 0; k < c.lines.size(); ++k) {
    const LineIn& l = c.lines[k];
    // findArcs has told this fault already. The loop goes on so that repeated nodes are told as
    // well.
    if (l.link < 0) whole = false;
    if (lineInto[static_cast<std::size_t>(l.to)] >= 0) {
      c.faults.add(
          FaultKind::RepeatedNode, l.to, l.line,
          "node " + std::to_string(l.to) + " is entered twice, so the lines are not one cycle");
      whole = false;
      continue;
    }
    lineInto[static_cast<std::size_t>(l.to)] = static_cast<std::int32_t>(k);
    if (next[static_cast<std::size_t>(l.from)] != 0) {
      c.faults.add(
          FaultKind::NotACycle, l.from, l.line,
          "node " + std::to_string(l.from) + " is left twice, so the lines are not one cycle");
      whole = false;
      continue;
    }
    next[static_cast<std::size_t>(l.from)] = l.to;
  }
  if (!whole) return {};
  const int start = c.lines.front().from;
  std::vector<std::int32_t> links;
  // The empty test lets the walk leave start. It is sure to come back: no node is entered or left
  // twice by now, and claimsCycle holds only if each node left is also entered, so each node on
  // the way has one way on.
  for (int v = start; links.empty() || v != start; v = next[static_cast<std::size_t>(v)]) {
    const auto into = lineInto[static_cast<std::size_t>(next[static_cast<std::size_t>(v)])];
    links.push_back(c.lines[static_cast<std::size_t>(into)].link);
  }
  if (links.size() != c.lines.size()) {
    c.faults.add(FaultKind::NotACycle, start, c.lines.front().line,
                 "the " + std::to_string(c.lines.size()) +
                     " lines form more than one cycle; the one through node " +
                     std::to_string(start) + " has " + std::to_string(links.size()) + " arcs");
    return {};
  }
  return links;
}

}  // namespace

std::string checkCycle(Context& c, ValueEngine& engine) {
  const std::vector<std::int32_t> links = cycleLinks(c);
  // An empty list means that the faults are told, and there is no single cycle whose effect could
  // be worked out.
  if (links.empty()) return {};
  const LineIn& first = c.lines.front();
  const int start = first.from;
  // One node stands for all of them, since each node of the cycle leads to the others.
  if (!reachableNodes(c.net, c.cancel)[static_cast<std::size_t>(start)])
    c.faults.add(FaultKind::CycleUnreachable, start, first.line,
                 "no path from node 1 reaches the cycle through node " + std::to_string(start));
  // zeroReach gives null unless the operator is Times and some link is 0. The objective must be
  // asked before the arrays are read, because zeroWalk is filled only when minimising.
  if (const ZeroReach* zeros = zeroReach(c.net, c.cancel);
      zeros && zeros->reachable[static_cast<std::size_t>(start)] &&
      (c.net.maximises() ? !zeros->nonZeroReach[static_cast<std::size_t>(start)]
                         : zeros->zeroWalk[static_cast<std::size_t>(start)] != 0))
    c.faults.add(FaultKind::CycleNotImproving, start, first.line,
                 c.net.maximises()
                     ? "every walk from node 1 to the cycle passes a link of value 0 and is worth "
                       "0 whatever follows, so going round improves nothing"
                     : "a walk of value 0 reaches the cycle, so its nodes' best value 0 is "
                       "reached, and going round improves no best value");
  const auto [effect, valueText] = std::visit(
      [&](auto& e) {
        return std::pair{e.cycleEffect(links), e.cycleValueText(links)};
      },
      engine);
  // The effect is above 0 only for a real gain: factors 2 and 0.5 multiply to 1, so the effect is
  // 0 and the cycle is refused.
  if (effect <= 0)
    c.faults.add(
        FaultKind::CycleNotImproving, start, first.line,
        "going round the cycle multiplies or adds " + valueText + ", which " +
            (effect == 0 ? "leaves a path's value exactly as it was" : "makes a path worse") + " " +
            problemWords(c.net.problem) + ", so it is no improving cycle");
  // Going round again would always improve these nodes, so they have no best value to print; each
  // line is held against its own link's value instead.
  for (const LineIn& l : c.lines) checkValueText(c, l, true, engine, l.to);
  // Returned even when faults were added above, so this text alone doesn't mean that the answer
  // passed.
  return "\"False\" and an improving cycle of " + std::to_string(c.lines.size()) +
         " arcs reachable from node 1";
}

}  // namespace kestrane::solver::check
