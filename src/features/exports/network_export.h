// SPDX-License-Identifier: GPL-3.0-or-later
// The network leaving the program: the routes as CSV and the graph as GraphML (positions and
// values, for networkx, Gephi or yEd), in the surface's coordinates; the figures (SVG, PDF, PNG
// of the network) are drawn from the scene (features/figures). Files are written whole or not at
// all: a failed write leaves an earlier file as it was.
#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

#include "features/common/node_names.h"
#include "features/reading/route_tree.h"
#include "view/node_table.h"
#include "view/trail_dots.h"

// "node,parent,hops,value,path": one row per node 1 to nodeCount; an unreachable node has
// empty fields after its number. When `names` gives any node a label, a sixth column "label"
// follows.
QByteArray RoutesCsv(int nodeCount, const RouteTree& routes,
                     const features::NodeEntries& names = {});

// Nodes with their x and y, and the label, lat and lon that `names` gives them; one edge per
// link of the graph file with its value and whether a route uses it.
QByteArray GraphMl(NodeTable table, int nodeCount, int linkCount, const RouteTree& routes,
                   const features::NodeEntries& names = {});
