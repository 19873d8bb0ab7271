// SPDX-License-Identifier: GPL-3.0-or-later
// The plain C++ peer of `qos graph-file` for a Dijkstra class, as a programmer would write it on
// Boost.Graph: reads condition.dat and the graph file by their fixed columns, builds the same
// arcs and costs in a compressed_sparse_row_graph, runs Boost's Dijkstra from node 1 and writes
// route.dat in the same layout (the tree by hop depth, then node number). It validates nothing.
#include <boost/graph/compressed_sparse_row_graph.hpp>
#include <boost/graph/dijkstra_shortest_paths.hpp>
#include <boost/property_map/property_map.hpp>
#include <boost/range/iterator_range.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

struct Edge {
  double cost;
  double value;
};
using Graph = boost::compressed_sparse_row_graph<boost::directedS, boost::no_property, Edge>;

std::string slurp(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int field(const std::string& line, std::size_t at, std::size_t count) {
  std::size_t i = at;
  while (i < at + count && i < line.size() && line[i] == ' ') ++i;
  int v = 0;
  std::from_chars(line.data() + i, line.data() + std::min(line.size(), at + count), v);
  return v;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  std::string condition = slurp("condition.dat");
  const int nodes = field(condition, 0, 4), op = field(condition, 9, 2),
            objective = field(condition, 13, 2);
  const bool additive = op == 1 || op == 3, maximise = objective == 1;
  std::vector<std::pair<std::size_t, std::size_t>> arcs;
  std::vector<Edge> props;
  std::istringstream text(slurp(argv[1]));
  for (std::string line; std::getline(text, line);) {
    if (line.find_first_not_of(" \r") == std::string::npos) continue;
    const int a = field(line, 0, 4), b = field(line, 6, 7);
    double w = 0;
    const std::size_t start = std::min(line.size(), line.find_first_not_of(' ', 15));
    std::from_chars(line.data() + start, line.data() + line.size(), w);
    const double gain = additive ? (op == 1 ? w : -w) : std::log(op == 2 ? w : 1 / w);
    const double cost = maximise ? -gain : gain;
    if (cost < 0) return std::fputs("boost_qos: a Dijkstra class only\n", stderr), 1;
    arcs.emplace_back(a, b);
    props.push_back({cost, w});
    if (additive || cost > 0) {
      arcs.emplace_back(b, a);
      props.push_back({cost, w});
    }
  }
  const auto size = static_cast<std::size_t>(nodes) + 1;
  Graph g(boost::edges_are_unsorted_multi_pass, arcs.begin(), arcs.end(), props.begin(), size);
  std::vector<double> dist(size);
  std::vector<std::size_t> pred(size);
  boost::dijkstra_shortest_paths(g, 1,
                                 boost::weight_map(boost::get(&Edge::cost, g))
                                     .distance_map(boost::make_iterator_property_map(
                                         dist.begin(), boost::get(boost::vertex_index, g)))
                                     .predecessor_map(boost::make_iterator_property_map(
                                         pred.begin(), boost::get(boost::vertex_index, g))));
  // Each node's value from its parent's along the tree, parents first (by hop depth).
  std::vector<int> depth(size, -1);
  depth[1] = 0;
  std::vector<std::tuple<int, std::size_t>> order;
  for (std::size_t v = 2; v < size; ++v) {
    if (pred[v] == v) continue;  // not reached
    std::vector<std::size_t> walk;
    std::size_t u = v;
    while (depth[u] < 0) walk.push_back(u), u = pred[u];
    for (auto it = walk.rbegin(); it != walk.rend(); ++it) depth[*it] = depth[pred[*it]] + 1;
    order.emplace_back(depth[v], v);
  }
  std::sort(order.begin(), order.end());
  std::vector<double> value(size, additive ? 0.0 : 1.0);
  std::string out = order.size() + 2 == size ? "" : "False\r\n";
  char buf[96];
  for (const auto& [d, v] : order) {
    const std::size_t u = pred[v];
    double w = 0;  // the value of the best arc u -> v Dijkstra relaxed
    for (auto e : boost::make_iterator_range(boost::out_edges(u, g)))
      if (boost::target(e, g) == v &&
          std::fabs(dist[u] + g[e].cost - dist[v]) <= 1e-12 * (1 + std::fabs(dist[v])))
        w = g[e].value;
    const double x = value[u];
    value[v] = op == 1 ? x + w : op == 2 ? x * w : op == 3 ? x - w : x / w;
    std::snprintf(buf, sizeof buf, additive ? "%4zu  %7zu  %.3f\r\n" : "%4zu  %7zu  %.6g\r\n", v, u,
                  value[v]);
    out += buf;
  }
  std::ofstream("route.dat", std::ios::binary) << out;
  return 0;
}
