// SPDX-License-Identifier: GPL-3.0-or-later
// The passes that fill, clear and reset the node table: clearing before a placement, loading
// the links of the graph file and the next hops of a route file, and putting every packet back
// at its origin. Lines that do not fit the table (a node outside 0 to 99 or an ordinal of 100
// or more) are skipped; they still count for the ordinals of the lines after them.
#pragma once

#include <vector>

#include "data/graph_file.h"
#include "data/route_file.h"
#include "view/node_table.h"

// Every field of nodes 1 to nodeCount, slots 0 to linkCount, set to 0.
void ClearRecords(NodeTable table, int nodeCount, int linkCount);

// Line c sets slot c of linkTo and linkValue in the record of its first node. Returns how many
// lines did not fit and were skipped.
int LoadLinks(NodeTable table, const std::vector<data::GraphLink>& links);

// nextHop of nodes 1 to nodeCount, slots 0 to linkCount, set to 0.
void ClearNextHops(NodeTable table, int nodeCount, int linkCount);

// Line c sets slot c of nextHop in the record of the node it is about.
void LoadNextHops(NodeTable table, const std::vector<data::RouteLine>& routes);

// packetX and prevX := x, packetY and prevY := y for nodes 1 to nodeCount, slots 0 to
// linkCount.
void ResetPackets(NodeTable table, int nodeCount, int linkCount);
