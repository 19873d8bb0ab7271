// SPDX-License-Identifier: GPL-3.0-or-later
// How a packet moves on each tick: 12 pixels along the longer axis of its hop, towards the next
// hop, and back to its origin on the tick on which it would reach or pass it.
#pragma once

#include "view/node_table.h"

struct Position {
  double x = 0;
  double y = 0;
  friend bool operator==(const Position&, const Position&) = default;
};

// The packet's position after one tick of the hop from origin to target. The step comes from
// the two node positions, never from where the packet is.
Position StepTowards(Position origin, Position target, Position packet);

// Moves the packet of slot `slot` in the record of node `origin` towards node `nextHop`.
void StepPacket(NodeTable table, int origin, int slot, int nextHop);

// One tick for every packet of nodes 1 to nodeCount, slots 0 to linkCount.
void StepAllPackets(NodeTable table, int nodeCount, int linkCount);
