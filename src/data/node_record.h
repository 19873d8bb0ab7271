// SPDX-License-Identifier: GPL-3.0-or-later
// One record of the node table: a node's position, and per slot (the ordinal of the data-file
// line that filled it) its link, its next hop and the packet travelling along it.
#pragma once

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
