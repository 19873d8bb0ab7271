// SPDX-License-Identifier: GPL-3.0-or-later
// The names and places of the current graph file's nodes, from the nodes file kestrane-import
// writes beside it (NAME.nodes.json for NAME.dat): each node number's label and coordinates.
// A nodes file is taken only while its links are the graph file's, line for line, so one left
// behind by an earlier network names nothing. Read again whenever either file changes.
#pragma once

#include <QByteArray>
#include <QPointF>
#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "data/graph_file.h"

namespace features {

struct NodeEntry {
  QString label;
  std::optional<QPointF> geographic;  // x the longitude, y the latitude, in degrees
  std::optional<QPointF> planar;      // x and y as the file gives them
};

// Node n is entry n - 1.
using NodeEntries = std::vector<NodeEntry>;

// The entries of a nodes file whose links are `lines`; nullopt when the text is no nodes file
// or its links are not those lines.
std::optional<NodeEntries> ParseNodesFile(const QByteArray& json,
                                          const std::vector<data::GraphLink>& lines);

// NAME.nodes.json for NAME.dat, else the graph file's name with .nodes.json added.
QString NodesFileFor(const QString& graphFile);

class NodeNames {
 public:
  // Reads the nodes file of `graphFile` (in the current directory) when it or the graph file
  // changed since the last call.
  void Refresh(const std::string& graphFile);

  const NodeEntries& Entries() const { return entries_; }
  // The node's label, or empty.
  QString Label(int node) const;
  bool HasLabels() const;
  bool HasCoordinates() const;

 private:
  QString stamp_;
  NodeEntries entries_;
};

// "5（Amsterdam）", or "5" for a node without a label.
QString NodeWithName(int node, const QString& label);

}  // namespace features
