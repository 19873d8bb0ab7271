// The network leaving the program: the routes as CSV, the graph as GraphML (positions and
// values, for networkx, Gephi or yEd) and the picture as SVG, all vector, in the surface's
// coordinates. Files are written whole or not at all: a failed write leaves an earlier file as
// it was.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

#include "view/node_table.h"
#include "view/route_tree.h"

// Where trail dots stand on the surface, per node, since the last erase: each node's dots
// sorted and apart. A tick adds a hundred that are mostly there already, so they are looked up
// in a hash table of their own first.
class TrailDots {
 public:
  explicit TrailDots(int nodes) : byNode_(static_cast<std::size_t>(nodes)) {}
  void Add(int node, int x, int y);
  void Clear();
  int Nodes() const { return static_cast<int>(byNode_.size()); }
  const std::vector<std::pair<int, int>>& Of(int node) const {
    return byNode_[static_cast<std::size_t>(node)];
  }

 private:
  bool Seen(std::uint64_t key) const;
  void Remember(std::uint64_t key);
  std::vector<std::vector<std::pair<int, int>>> byNode_;
  std::vector<std::uint64_t> seen_;  // open addressing; 0 is a free place
  std::size_t count_ = 0;
};

// "node,parent,hops,value,path": one row per node 1 to nodeCount; an unreachable node has
// empty fields after its number.
QByteArray RoutesCsv(int nodeCount, const RouteTree& routes);

// Nodes with their x and y, one edge per link of the graph file with its value and whether a
// route uses it.
QByteArray GraphMl(NodeTable table, int nodeCount, int linkCount, const RouteTree& routes);

struct SvgScene {
  QSize size;
  int nodeCount = 0;
  int linkCount = 0;
  bool showNodeInfo = false;
  const TrailDots* trails = nullptr;
};
QByteArray NetworkSvg(NodeTable table, const SvgScene& scene);

// Writes the bytes through a temporary file and a rename; false with the reason otherwise.
bool SaveWhole(const QString& path, const QByteArray& bytes, QString* error);
bool SavePng(const QString& path, const QImage& image, QString* error);
