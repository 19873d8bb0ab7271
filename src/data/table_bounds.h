// Sizes of the fixed tables that data-file lines are stored into (the view's node table and
// the node information dialog's link table), and the test for whether a line fits them.
#pragma once

namespace data {

inline constexpr int kTableNodes = 100;  // records for node numbers 0..99
inline constexpr int kTableLines = 100;  // slots for line ordinals 0..99

inline constexpr bool IsTableNode(int node) { return node >= 0 && node < kTableNodes; }

// Whether the line with ordinal `ordinal` that names node `node` may be stored in slot
// `ordinal` of record `node`. A line that does not fit is skipped by its consumer and still
// counts for the ordinals of the lines after it.
inline constexpr bool FitsTable(int node, int ordinal) {
  return IsTableNode(node) && ordinal >= 0 && ordinal < kTableLines;
}

}  // namespace data
