// SPDX-License-Identifier: GPL-3.0-or-later
// The peers of our search kernels, each on its own copy of the same arcs (source-grouped, as
// our arc model holds them) with the same costs: LEMON's Dijkstra and Bellman-Ford on a
// StaticDigraph, and igraph's Dijkstra. Built beforehand; a run is only the search.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace peers {

// Arcs of node u are first[u] .. first[u + 1] - 1, nodes 1 to n.
template <class Key>
struct Arcs {
  int n;
  const std::vector<std::int32_t>* first;
  const std::vector<std::uint16_t>* target;
  const std::vector<Key>* cost;
};

template <class Key>
class Lemon {
 public:
  explicit Lemon(const Arcs<Key>& arcs);
  ~Lemon();
  void dijkstra(int source);
  // Bellman-Ford with its negative-cycle query; false when a negative cycle is reachable.
  bool bellmanFord(int source);
  double dist(int v) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

class Igraph {
 public:
  template <class Key>
  explicit Igraph(const Arcs<Key>& arcs);
  ~Igraph();
  void dijkstra(int source);
  double dist(int v) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace peers
