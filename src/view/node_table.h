// The node table that the view draws and animates, and the two state words of the layout.
// The array index is the node number; a slot is the ordinal of the file line that filled it.
#pragma once

#include <algorithm>
#include <span>

#include "data/table_bounds.h"

// Node numbers 0 to 99, as the readers bound them; record 0 is never visited.
inline constexpr int kNodeTableSize = data::kTableNodes;
// Passes run over slots 0 to L inclusive and L can be 100, so every record has room for
// slot 100 as well.
inline constexpr int kSlotCount = 101;

struct NodeRecord {
  double x;
  double y;
  double packetX[kSlotCount];
  double packetY[kSlotCount];
  double prevX[kSlotCount];
  double prevY[kSlotCount];
  float linkValue[kSlotCount];
  int linkTo[kSlotCount];
  int nextHop[kSlotCount];
};

extern NodeRecord g_nodes[kNodeTableSize];
extern int g_nLayoutState;
extern int g_bBitmapLoaded;

// The whole table, as the passes take it (tests pass tables of their own).
using NodeTable = std::span<NodeRecord, kNodeTableSize>;

// The last node and the last slot that a pass visits for the counts of the application state.
// A data file can bring counts the table cannot hold, so the passes stop at its end whatever
// the counts say.
inline int LastNode(int nodeCount) { return std::clamp(nodeCount, 0, kNodeTableSize - 1); }
inline int LastSlot(int linkCount) { return std::clamp(linkCount, -1, kSlotCount - 1); }

// A node number that names a record of the table (0 included: the record of blank lines).
inline bool IsNodeInTable(int node) { return data::IsTableNode(node); }
