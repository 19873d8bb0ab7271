// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/experiment/node_move.h"

#include <cmath>

#include "features/experiment/experiment_restore.h"

namespace experiment {

// Moves nodes in the table and converts between table positions and saved places. Every coordinate
// passes through this clamp, which drops fractions: 12.9 gives 12, -0.5 gives 0.
int WholeCoordinate(double v) {
  if (!(v > 0)) return 0;  // NaN too
  return v >= kCoordinateLimit ? kCoordinateLimit : static_cast<int>(v);
}

void MoveNode(NodeTable table, int nodeCount, int linkCount, int node, int x, int y) {
  const int lastNode = LastNode(nodeCount);
  if (node < 1 || node > lastNode) return;
  table[node].x = WholeCoordinate(x);
  table[node].y = WholeCoordinate(y);
  const int lastSlot = LastSlot(linkCount);
  // All nodes are visited, since a packet heading for the moved node is kept in the record of the
  // node it left.
  for (int n = 1; n <= lastNode; ++n) {
    NodeRecord& r = table[n];
    for (int s = 0; s <= lastSlot; ++s) {
      if (n != node && r.nextHop[s] != node) continue;
      // The previous position is reset with the current one, so no trace of the old line remains.
      // The moved node's own slots take its new place, set above.
      r.packetX[s] = r.prevX[s] = r.x;
      r.packetY[s] = r.prevY[s] = r.y;
    }
  }
}

std::vector<NodePlace> PlacedPositions(NodeTable table, int nodeCount) {
  std::vector<NodePlace> places;
  for (int n = 1; n <= LastNode(nodeCount); ++n)
    places.push_back({n, WholeCoordinate(table[n].x), WholeCoordinate(table[n].y)});
  return places;
}

std::vector<NodePosition> LayoutPositions(const std::vector<NodePlace>& layout, int nodeCount) {
  // Checked first, because the result carries no node numbers: the index alone says which node a
  // position belongs to.
  if (!LayoutFits(layout, nodeCount)) return {};
  std::vector<NodePosition> positions;
  for (const NodePlace& p : layout)
    positions.push_back({WholeCoordinate(p.x), WholeCoordinate(p.y)});
  return positions;
}

}  // namespace experiment
