// SPDX-License-Identifier: GPL-3.0-or-later
// Moving a placed node by hand, and the positions of the placed nodes as an experiment keeps
// them. Positions are whole pixels, as placement makes them.
#pragma once

#include <vector>

#include "features/experiment/experiment_manifest.h"
#include "view/node_layout.h"
#include "view/node_table.h"

namespace experiment {

// A node position that the table can hold and the surface can draw: whole, from 0 to the limit.
int WholeCoordinate(double v);

// Puts node n at (x, y). Its packets start again from there, and those heading for it start
// again from their own nodes, so no packet travels a line that is no longer drawn. The counts
// are those of the passes (the view's node count, the problem's link count).
void MoveNode(NodeTable table, int nodeCount, int linkCount, int node, int x, int y);

// Nodes 1 to nodeCount as they stand.
std::vector<NodePlace> PlacedPositions(NodeTable table, int nodeCount);

// The saved places of nodes 1 to nodeCount as placement puts nodes, in node order; empty unless
// the layout places exactly those nodes.
std::vector<NodePosition> LayoutPositions(const std::vector<NodePlace>& layout, int nodeCount);

}  // namespace experiment
