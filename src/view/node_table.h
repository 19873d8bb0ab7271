// SPDX-License-Identifier: GPL-3.0-or-later
// The node table that the view draws and animates, as the passes take it (the application
// context holds the program's table). The array index is the node number; a slot is the
// ordinal of the file line that filled it.
#pragma once

#include <algorithm>
#include <span>

#include "data/node_record.h"
#include "data/table_bounds.h"

// The whole table, as the passes take it (tests pass tables of their own).
using NodeTable = std::span<NodeRecord, kNodeTableSize>;

// The last node and the last slot that a pass visits for the counts of the application state.
// A data file can bring counts the table cannot hold, so the passes stop at its end whatever
// the counts say.
inline int LastNode(int nodeCount) { return std::clamp(nodeCount, 0, kNodeTableSize - 1); }
inline int LastSlot(int linkCount) { return std::clamp(linkCount, -1, kSlotCount - 1); }

// A node number that names a record of the table (0 included: the record of blank lines).
inline bool IsNodeInTable(int node) { return data::IsTableNode(node); }

// Calls visit(slot) for each slot 0 to lastSlot whose entry in `row` (linkTo or nextHop) is not
// 0, in slot order. A record uses a slot or two of its 101, so the passes that run on every
// tick test eight entries at once and look closer only where one is set.
template <class Visit>
void ForEachUsedSlot(const int (&row)[kSlotCount], int lastSlot, Visit&& visit) {
  constexpr int kGroup = 8;
  const int end = lastSlot + 1;
  int s = 0;
  for (; s + kGroup <= end; s += kGroup) {
    int any = 0;
    for (int i = s; i < s + kGroup; ++i) any |= row[i];
    if (any == 0) continue;
    for (int i = s; i < s + kGroup; ++i)
      if (row[i] != 0) visit(i);
  }
  for (; s < end; ++s)
    if (row[s] != 0) visit(s);
}
