// SPDX-License-Identifier: GPL-3.0-or-later
// Sizes of the fixed tables that data-file lines are stored into (the view's node table and
// the node information dialog's link table), and the test for whether a line fits them.
#pragma once

namespace data {

inline constexpr int kTableNodes = 100;  // records for node numbers 0..99
inline constexpr int kTableLines = 100;  // slots for line ordinals 0..99

inline constexpr bool IsTableNode(int node) { return node >= 0 && node < kTableNodes; }

// Whether index `slot` of record `node` lies inside the tables: kTableNodes records of
// kTableLines slots each. The node table uses the line's ordinal as the slot; the link table of
// the node information dialog uses the record's entry count. A line that does not fit is
// skipped by its consumer and still counts for the ordinals of the lines after it.
inline constexpr bool FitsTable(int node, int slot) {
  return IsTableNode(node) && slot >= 0 && slot < kTableLines;
}

}  // namespace data
