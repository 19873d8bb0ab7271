// SPDX-License-Identifier: GPL-3.0-or-later
#include "solvers/check_lines.h"

#include "formats/fixed_columns.h"
#include "solvers/route_file.h"

namespace kestrane::solver::check {

// Turns the text of an answer into lines, ties each line to the link it uses, and tells whether
// the lines claim a cycle. The steps build on each other: readRoute leaves every link at -1,
// findArcs fills in the links and the usable flags, and claimsCycle reads those flags before it
// trusts a node number as an index.
RouteIn readRoute(std::string_view text) {
  RouteIn route;
  formats::LineReader reader(text);
  int number = 0;
  for (formats::TextLine tl; reader.Next(tl);) {
    ++number;
    // Only the very first line can be a verdict; the same word further down is read as an ordinary
    // line.
    if (number == 1 && (tl.text == kFalseVerdict || tl.text == kErrorVerdict)) {
      route.verdict = tl.text;
      continue;
    }
    // Skipped after being counted, so the numbers given in faults still match the file.
    if (formats::IsBlank(tl.text)) continue;
    std::string_view value = formats::Field(tl.text, formats::kLinkValueStart);
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t'))
      value.remove_prefix(1);
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) value.remove_suffix(1);
    // The first column holds the node entered and the second its predecessor, so an arc is read
    // from right to left.
    route.lines.push_back({formats::AtoI(formats::Field(tl.text, formats::kLinkFirstNode)),
                           formats::AtoI(formats::Field(tl.text, formats::kLinkSecondNode)), number,
                           value});
  }
  return route;
}

void findArcs(const Network& net, std::vector<LineIn>& lines, std::vector<std::uint8_t>& usable,
              FaultList& faults, CancelPoint& cancel) {
  const auto n = static_cast<std::size_t>(net.nodeCount);
  usable.assign(lines.size(), 0);
  // The first line of each node is looked up; a node's further lines are faults of their own
  // (a node listed twice), whatever their arcs.
  std::vector<std::int32_t> lineOf(n + 1, -1), oneWay(lines.size(), -1);
  for (std::size_t k = 0; k < lines.size(); ++k) {
    LineIn& l = lines[k];
    // Such a line must not reach lineOf, which has no slot for it. It stays unusable and is told
    // in the last loop.
    if (l.to < 1 || l.to > net.nodeCount || l.from < 1 || l.from > net.nodeCount) continue;
    usable[k] = 1;
    if (lineOf[static_cast<std::size_t>(l.to)] < 0)
      lineOf[static_cast<std::size_t>(l.to)] = static_cast<std::int32_t>(k);
  }
  for (std::size_t i = 0; i < net.links.size(); ++i) {
    cancel.poll();
    const int a = net.links.a(i), b = net.links.b(i);
    // Each link is tried both ways: for link 2, 5 a line from 2 to 5 matches forward, and one from
    // 5 to 2 matches backward, which counts only if the link is two-way.
    for (const bool forward : {true, false}) {
      const int from = forward ? a : b, to = forward ? b : a;
      const std::int32_t k = lineOf[static_cast<std::size_t>(to)];
      if (k < 0 || lines[static_cast<std::size_t>(k)].from != from) continue;
      // A match against the link's direction is remembered apart, so that the fault can say "wrong
      // way" and not "no such link".
      if (forward || net.twoWay(i))
        lines[static_cast<std::size_t>(k)].link = static_cast<std::int32_t>(i);
      else
        oneWay[static_cast<std::size_t>(k)] = static_cast<std::int32_t>(i);
    }
  }
  for (std::size_t k = 0; k < lines.size(); ++k) {
    const LineIn& l = lines[k];
    if (usable[k] && lineOf[static_cast<std::size_t>(l.to)] != static_cast<std::int32_t>(k))
      continue;  // told as a repeated node
    if (!usable[k]) {
      // A node number out of range is given to the fault as 0, while the message still shows what
      // was read.
      faults.add(FaultKind::BadLine, l.to >= 1 && l.to <= net.nodeCount ? l.to : 0, l.line,
                 "the nodes " + std::to_string(l.to) + " (columns 0-3) and " +
                     std::to_string(l.from) + " (columns 6-12) must both be 1 to " +
                     std::to_string(net.nodeCount));
    } else if (l.link < 0 && oneWay[k] >= 0) {
      const Link link = net.links[static_cast<std::size_t>(oneWay[k])];
      faults.add(FaultKind::NotAnArc, l.to, l.line,
                 "the link " + std::to_string(link.a) + ", " + std::to_string(link.b) + " (line " +
                     std::to_string(link.line) + " of the graph file) runs only from " +
                     std::to_string(link.a) + " to " + std::to_string(link.b) + " " +
                     problemWords(net.problem) + ", since it does not make a path worse");
    } else if (l.link < 0) {
      faults.add(
          FaultKind::NotAnArc, l.to, l.line,
          "no link joins node " + std::to_string(l.from) + " and node " + std::to_string(l.to));
    }
  }
}

// Marks every node entered, then looks for a node left but not entered. 2 -> 3, 3 -> 2 is a claim;
// 1 -> 2, 2 -> 3 is not, as nothing enters 1. True doesn't promise one clean cycle: 2 -> 3, 3 ->
// 2, 3 -> 4 also passes, and cycleLinks finds that 3 is left twice.
bool claimsCycle(const std::vector<LineIn>& lines, const std::vector<std::uint8_t>& usable,
                 int nodeCount) {
  if (lines.empty()) return false;
  std::vector<std::uint8_t> entered(static_cast<std::size_t>(nodeCount) + 1, 0);
  for (std::size_t k = 0; k < lines.size(); ++k) {
    // Leaving here keeps numbers out of range from indexing entered, in this loop and the next.
    if (!usable[k]) return false;
    entered[static_cast<std::size_t>(lines[k].to)] = 1;
  }
  for (const LineIn& l : lines)
    if (!entered[static_cast<std::size_t>(l.from)]) return false;
  return true;
}

}  // namespace kestrane::solver::check
