// SPDX-License-Identifier: GPL-3.0-or-later
// The link table of the node information dialog (the application context holds the one the
// dialog fills, g_nodeLinks) and the two listings built from it: the graph file view (each
// link from both ends, the reverse entry subject to the problem class) and the route file view
// (each route line as a node and its next hop).
//
// The table holds node numbers 0 to 99 and 100 entries per node. An entry that would fall
// outside (a node number beyond 0..99, a node's 101st entry) is skipped, and the reset and the
// listing stop at node 99 whatever the node count.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/graph_file.h"
#include "data/node_link_record.h"
#include "data/route_file.h"

namespace dialogs {

using data::kNodeLinkEntries;
using data::kNodeLinkRecords;
using data::NodeLinks;
using data::NodeLinkTable;
inline constexpr int kListedEntries =
    21;  // of each listed record only indexes 0 to 20 are looked at

// Clears the records of node numbers 0 to nodeCount (none when it is negative).
void ResetNodeLinks(NodeLinkTable& table, int nodeCount);

// Whether the reverse entry of a graph line with value v gets that value, by operator and
// objective code; the comparisons with 1 are strict and use v as it was read.
bool ReverseGetsValue(int operatorCode, int objectiveCode, double v);

// A forward entry in A's record, then a reverse entry in B's record (always made; valued only
// where ReverseGetsValue allows).
void AddGraphLink(NodeLinkTable& table, const data::GraphLink& link, int operatorCode,
                  int objectiveCode);

// One entry in the record of the line's node: the next hop and the value.
void AddRouteLine(NodeLinkTable& table, const data::RouteLine& line);

enum class ListingStyle {
  GraphFile,  // an empty line after every node
  RouteFile,  // nothing between nodes
};

// The text of the list for nodes 1 to nodeCount, with the leading "\r\n": per entry
// "   i  -->  dest  ::  value" with the value printed by "%lf", lines ending in "\r\n".
std::string LinkListText(const NodeLinkTable& table, int nodeCount, ListingStyle style);

}  // namespace dialogs
