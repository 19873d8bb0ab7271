// SPDX-License-Identifier: GPL-3.0-or-later
#include <igraph.h>

#include <stdexcept>

#include "peers.h"

namespace peers {

// Runs igraph's Dijkstra over a compressed arc list: the constructor copies the arcs into an
// igraph graph with a parallel weight vector, and each run leaves its distances in one result
// matrix, which is read node by node until the next run.
struct Igraph::Impl {
  igraph_t graph;
  igraph_vector_t weights;
  igraph_matrix_t result;
};

template <class Key>
Igraph::Igraph(const Arcs<Key>& arcs) : impl_(std::make_unique<Impl>()) {
  igraph_vector_int_t edges;
  igraph_vector_int_init(&edges, 0);
  igraph_vector_init(&impl_->weights, 0);
  for (int u = 1; u <= arcs.n; ++u)
    for (auto a = (*arcs.first)[u]; a < (*arcs.first)[u + 1]; ++a) {
      // Endpoints go in as flat pairs and igraph numbers edges in that order, so weight i belongs
      // to edge i.
      igraph_vector_int_push_back(&edges, u);
      igraph_vector_int_push_back(&edges, (*arcs.target)[static_cast<std::size_t>(a)]);
      igraph_vector_push_back(&impl_->weights,
                              static_cast<double>((*arcs.cost)[static_cast<std::size_t>(a)]));
    }
  // One vertex more than n lets node numbers 1 to n serve directly as vertex ids.
  if (igraph_create(&impl_->graph, &edges, arcs.n + 1, IGRAPH_DIRECTED) != IGRAPH_SUCCESS)
    throw std::runtime_error("igraph_create failed");
  igraph_vector_int_destroy(&edges);
  igraph_matrix_init(&impl_->result, 0, 0);
}

Igraph::~Igraph() {
  igraph_matrix_destroy(&impl_->result);
  igraph_vector_destroy(&impl_->weights);
  igraph_destroy(&impl_->graph);
}

void Igraph::dijkstra(int source) {
  igraph_distances_dijkstra(&impl_->graph, &impl_->result, igraph_vss_1(source), igraph_vss_all(),
                            &impl_->weights, IGRAPH_OUT);
}

double Igraph::dist(int v) const {
  const double d = MATRIX(impl_->result, 0, v);
  // An unreachable node is reported as -1 instead of infinity.
  return d == IGRAPH_INFINITY ? -1 : d;
}

template Igraph::Igraph(const Arcs<std::int64_t>&);
template Igraph::Igraph(const Arcs<double>&);

}  // namespace peers
