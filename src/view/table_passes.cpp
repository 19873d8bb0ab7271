// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/table_passes.h"

#include "data/table_bounds.h"
#include "formats/fixed_columns.h"

// Clears, fills and resets the node table under one bounds rule. The passes over nodes take their
// limits from LastNode and LastSlot, so a count that is too large stops at the end of the table
// and a negative one visits no node. The loading passes use a line's ordinal as its slot and check
// both nodes before writing. ResetPackets copies the node positions, so these must be set before
// it runs.
void ClearRecords(NodeTable table, int nodeCount, int linkCount) {
  const int lastSlot = LastSlot(linkCount);
  for (int n = 1; n <= LastNode(nodeCount); ++n) {
    NodeRecord& r = table[n];
    r.x = 0;
    r.y = 0;
    for (int s = 0; s <= lastSlot; ++s) {
      r.packetX[s] = r.packetY[s] = r.prevX[s] = r.prevY[s] = 0;
      r.linkValue[s] = 0;
      r.linkTo[s] = 0;
      r.nextHop[s] = 0;
    }
  }
}

int LoadLinks(NodeTable table, const std::vector<data::GraphLink>& links) {
  int skipped = 0;
  for (const data::GraphLink& link : links) {
    // The far node is checked too: the paint draws a line to its record.
    if (!data::FitsTable(link.nodeA, link.ordinal) || !IsNodeInTable(link.nodeB)) {
      // Skipping leaves the slot as it was, so the table has to be cleared beforehand for the gap
      // to read as no link.
      ++skipped;
      continue;
    }
    NodeRecord& r = table[link.nodeA];
    r.linkTo[link.ordinal] = link.nodeB;
    r.linkValue[link.ordinal] = formats::ToSingle(link.value);
  }
  return skipped;
}

void ClearNextHops(NodeTable table, int nodeCount, int linkCount) {
  const int lastSlot = LastSlot(linkCount);
  for (int n = 1; n <= LastNode(nodeCount); ++n)
    for (int s = 0; s <= lastSlot; ++s) table[n].nextHop[s] = 0;
}

void LoadNextHops(NodeTable table, const std::vector<data::RouteLine>& routes) {
  for (const data::RouteLine& route : routes) {
    // The next hop is checked too: a packet travels towards its record.
    if (!data::FitsTable(route.node, route.ordinal) || !IsNodeInTable(route.nextHop)) continue;
    table[route.node].nextHop[route.ordinal] = route.nextHop;
  }
}

void ResetPackets(NodeTable table, int nodeCount, int linkCount) {
  const int lastSlot = LastSlot(linkCount);
  for (int n = 1; n <= LastNode(nodeCount); ++n) {
    NodeRecord& r = table[n];
    for (int s = 0; s <= lastSlot; ++s) {
      r.packetX[s] = r.prevX[s] = r.x;
      r.packetY[s] = r.prevY[s] = r.y;
    }
  }
}
