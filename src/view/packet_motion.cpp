// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/packet_motion.h"

#include "view/node_table.h"

namespace {

// Moves packets one tick along the straight line from their node to the next hop and puts them
// back at the node on arrival, so a hop repeats for as long as ticks come. StepAllPackets finds
// the used slots, StepPacket reads both records and stores the result, and StepTowards does the
// geometry from the nodes' present positions.
constexpr double kStep = 12;

}  // namespace

Position StepTowards(Position origin, Position target, Position packet) {
  const double dx = target.x - origin.x;
  const double dy = target.y - origin.y;
  // Kept apart because the slope below divides by dx.
  if (dx == 0) {
    // Vertical hops (and a hop to the same place, which arrives at once): only y moves, and
    // only y goes back.
    const bool down = dy > 0;
    packet.y += down ? kStep : -kStep;
    const bool arrived = dy > 0 ? packet.y >= target.y : dy < 0 ? packet.y <= target.y : true;
    if (arrived) packet.y = origin.y;
    return packet;
  }
  // The longer axis moves 12 and the other in proportion: a target 100 right and 50 down gives
  // slope 0.5 and a step of (12, 6).
  const double m = dy / dx;
  double stepX = 0, stepY = 0;
  if (dx > 0) {
    if (m > 1) {
      stepX = kStep / m, stepY = kStep;
    } else if (m >= -1) {
      stepX = kStep, stepY = kStep * m;
    } else {
      stepX = -kStep / m, stepY = -kStep;
    }
  } else {
    if (m > 1) {
      stepX = -kStep / m, stepY = -kStep;
    } else if (m >= -1) {
      stepX = -kStep, stepY = -kStep * m;
    } else {
      stepX = kStep / m, stepY = kStep;
    }
  }
  packet.x += stepX;
  packet.y += stepY;
  // Arrival is decided on x alone; both coordinates move in proportion.
  if (dx > 0 ? packet.x >= target.x : packet.x <= target.x) packet = origin;
  return packet;
}

void StepPacket(NodeTable table, int origin, int slot, int nextHop) {
  // A next hop outside the table has no position to head for, so its packet stays where it is.
  if (!IsNodeInTable(origin) || !IsNodeInTable(nextHop) || slot < 0 || slot >= kSlotCount) return;
  NodeRecord& a = table[static_cast<std::size_t>(origin)];
  const NodeRecord& t = table[static_cast<std::size_t>(nextHop)];
  const Position moved = StepTowards({a.x, a.y}, {t.x, t.y}, {a.packetX[slot], a.packetY[slot]});
  a.packetX[slot] = moved.x;
  a.packetY[slot] = moved.y;
}

void StepAllPackets(NodeTable table, int nodeCount, int linkCount) {
  const int lastSlot = LastSlot(linkCount);
  for (int n = 1; n <= LastNode(nodeCount); ++n) {
    const NodeRecord& r = table[static_cast<std::size_t>(n)];
    ForEachUsedSlot(r.nextHop, lastSlot, [&](int s) { StepPacket(table, n, s, r.nextHop[s]); });
  }
}
