// SPDX-License-Identifier: GPL-3.0-or-later
#include "network.h"

#include <algorithm>
#include <cstdio>

#include "formats/fixed_columns.h"

namespace kestrane::judge {

namespace {

// Names and lists the problem classes, writes a network as the two texts a solver reads, and
// measures and compacts networks. These tables are indexed by a code minus one, so operator and
// range codes have to start at 1. classNamed looks a name up by rebuilding className for each
// entry of everyClass, so the two directions cannot disagree.
constexpr const char* kOperatorNames[] = {"plus", "times", "minus", "divide"};
constexpr const char* kRangeNames[] = {"0-1", "1-inf", "0-inf"};

// Keeps the last four characters after four zeros are put in front: 12 becomes "000012", then
// "0012". Only counts from 0 to 9999 come through whole.
std::string padded(int count) {
  const std::string text = "0000" + std::to_string(count);
  return text.substr(text.size() - 4);
}

}  // namespace

std::string className(const Problem& p) {
  return std::string(kOperatorNames[static_cast<int>(p.op) - 1]) +
         (p.objective == Objective::Maximise ? "-max-" : "-min-") +
         kRangeNames[static_cast<int>(p.range) - 1];
}

const std::vector<Problem>& everyClass() {
  // Built on the first call and kept until the program ends, so callers may hold the reference.
  // Within each half the order is operator, objective, range.
  static const std::vector<Problem> classes = [] {
    std::vector<Problem> allowed, refused;
    for (int op = 1; op <= 4; ++op)
      for (int objective = 1; objective <= 2; ++objective)
        for (int range = 1; range <= 3; ++range) {
          const Problem p{static_cast<Operator>(op), static_cast<Range>(range),
                          static_cast<Objective>(objective)};
          (solver::isAllowed(p) ? allowed : refused).push_back(p);
        }
    allowed.insert(allowed.end(), refused.begin(), refused.end());
    return allowed;
  }();
  return classes;
}

std::optional<Problem> classNamed(std::string_view name) {
  for (const Problem& p : everyClass())
    if (className(p) == name) return p;
  return std::nullopt;
}

std::string conditionText(const Network& net) {
  const Problem& p = net.problem;
  return padded(net.nodeCount) + " " + padded(static_cast<int>(net.links.size())) + " " +
         std::to_string(static_cast<int>(p.op)) + " " + std::to_string(static_cast<int>(p.range)) +
         " " + std::to_string(static_cast<int>(p.objective));
}

std::string graphText(const Network& net) {
  std::string text;
  text.reserve(net.links.size() * 24);
  char buffer[40];
  for (const Link& link : net.links) {
    std::snprintf(buffer, sizeof buffer, "%4d  %7d  ", link.a, link.b);
    text += buffer;
    text += link.value;
    text += "\r\n";
  }
  return text;
}

// A value of exactly 1 counts as not below 1, and no links at all give 0 to infinity.
Range derivedRange(const std::vector<Link>& links) {
  bool below = false, other = false;
  for (const Link& link : links) (formats::AtoF(link.value) < 1.0 ? below : other) = true;
  if (below && other) return Range::ZeroToInfinity;
  return below ? Range::ZeroToOne : other ? Range::OneToInfinity : Range::ZeroToInfinity;
}

NetworkSize sizeOf(const Network& net) {
  NetworkSize size{net.nodeCount, net.links.size(), 0};
  for (const Link& link : net.links) size.valueChars += link.value.size();
  return size;
}

std::vector<int> renumber(Network& net) {
  int largest = 1;
  for (const Link& link : net.links) largest = std::max({largest, link.a, link.b});
  // Slot n stands for old node n, first as a mark, then as its new number. Links 5-9 and 9-7 mark
  // 1, 5, 7 and 9, which become 1, 2, 3 and 4. Node numbers must not be negative, as they index
  // this table.
  std::vector<int> number(static_cast<std::size_t>(largest) + 1, 0);
  number[1] = 1;
  for (const Link& link : net.links)
    number[static_cast<std::size_t>(link.a)] = number[static_cast<std::size_t>(link.b)] = 1;
  int next = 0;
  for (int& n : number)
    if (n != 0) n = ++next;
  for (Link& link : net.links) {
    link.a = number[static_cast<std::size_t>(link.a)];
    link.b = number[static_cast<std::size_t>(link.b)];
  }
  net.nodeCount = next;
  return number;
}

}  // namespace kestrane::judge
