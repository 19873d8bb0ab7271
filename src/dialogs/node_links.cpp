// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/node_links.h"

#include <algorithm>
#include <cstdio>

#include "data/table_bounds.h"
#include "formats/fixed_columns.h"
#include "formats/problem_codes.h"

namespace dialogs {

// The checks in AddEntry go by the limits in data, the arrays by these sizes; if they differed, an
// accepted index could fall outside.
static_assert(kNodeLinkRecords == data::kTableNodes && kNodeLinkEntries == data::kTableLines);

namespace {

// A count of 250 gives 99, 3 gives 3; a negative count stays negative, so the loops that use it do
// not run.
int LastTableNode(int nodeCount) { return std::min(nodeCount, kNodeLinkRecords - 1); }

void AddEntry(NodeLinkTable& table, int node, int dest, float value) {
  if (!data::IsTableNode(node)) return;
  NodeLinks& r = table[node];
  // count is the next free index as well as the number of entries, so a full record drops the
  // entry and stays as it is.
  if (!data::FitsTable(node, r.count)) return;
  r.dest[r.count] = dest;
  r.value[r.count] = value;
  ++r.count;
}

std::string FormatEntry(int node, int dest, float value) {
  // Large enough for the extremes: 18 fixed characters, two ints of up to 11 and a float of up to
  // 47 make 87 and the terminator.
  char buffer[128];
  std::snprintf(buffer, sizeof buffer, "   %d  -->  %d  ::  %lf\r\n", node, dest,
                static_cast<double>(value));
  return buffer;
}

}  // namespace

void ResetNodeLinks(NodeLinkTable& table, int nodeCount) {
  for (int i = 0; i <= LastTableNode(nodeCount); ++i) table[i] = NodeLinks{};
}

bool ReverseGetsValue(int operatorCode, int objectiveCode, double v) {
  using formats::Objective;
  using formats::Operator;
  // An unknown code gives an empty optional, which equals no operator or objective, so the result
  // is true. For Times and Maximise, 0.5 gives true, 1.0 and 1.5 false.
  const std::optional<Operator> op = formats::OperatorOf(operatorCode);
  const std::optional<Objective> obj = formats::ObjectiveOf(objectiveCode);
  if (op == Operator::Times) {
    if (obj == Objective::Maximise) return v < 1.0;
    if (obj == Objective::Minimise) return v > 1.0;
  } else if (op == Operator::Divide) {
    if (obj == Objective::Maximise) return v > 1.0;
    if (obj == Objective::Minimise) return v < 1.0;
  }
  return true;
}

void AddGraphLink(NodeLinkTable& table, const data::GraphLink& link, int operatorCode,
                  int objectiveCode) {
  const float value = formats::ToSingle(link.value);
  AddEntry(table, link.nodeA, link.nodeB, value);
  const bool valued = ReverseGetsValue(operatorCode, objectiveCode, link.value);
  // A refused reverse entry is stored with value 0. It still takes a slot, and so counts towards
  // the listed entries, but LinkListText leaves it out.
  AddEntry(table, link.nodeB, link.nodeA, valued ? value : 0.0f);
}

void AddRouteLine(NodeLinkTable& table, const data::RouteLine& line) {
  AddEntry(table, line.node, line.nextHop, formats::ToSingle(line.value));
}

std::string LinkListText(const NodeLinkTable& table, int nodeCount, ListingStyle style) {
  std::string text = "\r\n";
  for (int i = 1; i <= LastTableNode(nodeCount); ++i) {
    const NodeLinks& r = table[i];
    // Looks at a fixed number of slots instead of count and relies on the reset having zeroed the
    // unused ones. A link whose own value is 0 is not listed either.
    for (int k = 0; k < kListedEntries; ++k)
      if (r.value[k] != 0.0f && r.dest[k] != 0) text += FormatEntry(i, r.dest[k], r.value[k]);
    if (style == ListingStyle::GraphFile) text += "\r\n";
  }
  return text;
}

}  // namespace dialogs
