// SPDX-License-Identifier: GPL-3.0-or-later
// Our search kernels against Boost.Graph's on the same generated networks: the same arcs in the
// same order, the same costs and source, timed in-process (the graphs are built beforehand).
#include <benchmark/benchmark.h>

#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/bellman_ford_shortest_paths.hpp>
#include <boost/graph/compressed_sparse_row_graph.hpp>
#include <boost/graph/dijkstra_shortest_paths.hpp>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "peers.h"
#include "solvers/adjacency.h"
#include "solvers/arc_model.h"
#include "solvers/bellman_ford.h"
#include "solvers/decimal.h"
#include "solvers/dijkstra.h"
#include "solvers/exact_products.h"
#include "solvers/network_generator.h"
#include "solvers/path_algebra.h"
#include "solvers/random_source.h"

namespace {

using namespace kestrane::solver;

// Turns generated networks into graphs for several libraries, makes the kernels agree on each one,
// and registers a timed run per kernel. main hands the links to prepare, which builds one shared
// Prepared; registerPair cross-checks it and gives the same pointer to each benchmark's closure,
// which keeps it alive until the runs. The flag arcs.anyImproving decides between Bellman-Ford and
// Dijkstra, so the kernels solve the same kind of problem. Node numbers start at 1 and double as
// vertex numbers, and node 1 is the source throughout.
struct BenchProblem {
  const char* name;
  Operator op;
  Objective objective;
};
const BenchProblem kProblems[] = {{"plus-min", Operator::Plus, Objective::Minimise},
                                  {"times-max", Operator::Times, Objective::Maximise}};
const std::pair<Range, const char*> kRanges[] = {{Range::ZeroToOne, "0-1"},
                                                 {Range::ZeroToInfinity, "0-inf"}};
// Nodes, then links. 99x4851 has as many links as there are pairs of nodes: 99 x 98 / 2 = 4851.
const std::pair<int, int> kSizes[] = {{10, 15},    {99, 300},    {99, 4851},
                                      {141, 9870}, {1000, 9999}, {9999, 9999}};
// The hard label-correcting family runs up to 10^6 links.
const std::pair<int, int> kHardSizes[] = {{10, 15},     {99, 300},    {99, 4851},     {141, 9870},
                                          {1000, 9999}, {9999, 9999}, {9999, 1000000}};
// Each network starts a new random source from this seed, so equal sizes and ranges give the same
// links whatever the operator and objective.
constexpr std::uint64_t kSeed = 20240601;

// With vecS the out-edges of a vertex stay in the order they were added and parallel arcs remain
// separate edges.
template <class Key>
using BoostGraph =
    boost::adjacency_list<boost::vecS, boost::vecS, boost::directedS, boost::no_property,
                          boost::property<boost::edge_weight_t, Key>>;

// A bundled property: runCsr reads the weight through a pointer to this member.
template <class Key>
struct CsrEdge {
  Key weight;
};
template <class Key>
using BoostCsr =
    boost::compressed_sparse_row_graph<boost::directedS, boost::no_property, CsrEdge<Key>>;

// One problem in all its forms. The peers are built from pointers to vectors in here and the judge
// for doubles refers back to it, so it is shared by pointer and not copied.
template <class Key>
struct Prepared {
  std::vector<Link> links;
  ArcModel arcs;
  Adjacency<Key> ours;
  BoostGraph<Key> boost;
  BoostCsr<Key> csr;
  std::unique_ptr<peers::Lemon<Key>> lemon;
  // Null when an arc improves, so test it before use.
  std::unique_ptr<peers::Igraph> igraph;
  // What our label-correcting search decides ties with: a bound on each link's rounding and the
  // exact products of the links' table (doubles only).
  LinkTable table;
  // Holds one bound per link, in the order of links and not of arcs; it stays empty for integer
  // keys.
  std::vector<float> linkError;
  std::unique_ptr<ExactProducts> exact;
};

// The hard label-correcting family under x maximised: the generator's links, about half of them
// improving by 1.000001 to 1.000100 and turned to run from the lower node number to the higher,
// the rest 0.000001 to 0.300000 both ways. Every cycle then holds a link of at most 0.3 and at
// most 9998 improving ones (0.3 x 1.0001^9998 < 1), so none improves, but the labels keep
// changing along long rising chains.
std::vector<Link> hardLinks(int n, int l) {
  // The same source first draws the network and then the values below, so the order of the draws
  // fixes the result.
  RandomSource random(kSeed);
  std::vector<Link> links = generateNetwork(n, l, Range::ZeroToOne, random).links.records();
  char text[16];
  for (Link& link : links) {
    const bool improving = random.between(0, 1) == 1;
    if (improving) {
      // Only improving links are turned: a path made of them alone climbs in node number and
      // cannot return to its start.
      if (link.a > link.b) std::swap(link.a, link.b);
      std::snprintf(text, sizeof text, "1.%06d", static_cast<int>(random.between(1, 100)));
    } else {
      std::snprintf(text, sizeof text, "0.%06d", static_cast<int>(random.between(1, 300000)));
    }
    // All three fields are replaced from one parsed decimal, so they keep describing the same
    // number.
    const DecimalValue d = parseDecimal(text);
    link.value = d.value;
    link.milli = d.milli;
    link.exact = d.exact;
  }
  return links;
}

// Fills one Prepared in order of dependence: links, arcs, costs, then the graphs made from those
// arcs and costs, so the kernels share the weights and the arc order. The key type picks integer
// costs taken from milli or floating-point costs taken from value.
template <class Key>
std::shared_ptr<Prepared<Key>> prepare(std::vector<Link> links, int n, const PathAlgebra& algebra) {
  auto p = std::make_shared<Prepared<Key>>();
  p->links = std::move(links);
  p->arcs = buildArcs(n, p->links, algebra);
  // The callback gets a link's index and returns its cost. Integer keys dereference milli, so each
  // link must have one. For doubles, a link that does not improve has a cost below 0 raised to 0,
  // because even a tiny negative left by rounding would break Dijkstra's need for non-negative
  // weights.
  p->ours = withCosts<Key>(p->arcs, [&](std::int32_t i) {
    const Link& link = p->links[static_cast<std::size_t>(i)];
    if constexpr (std::is_integral_v<Key>)
      return algebra.costMilli(*link.milli);
    else
      return algebra.improves(link.value) ? algebra.cost(link.value)
                                          : std::max(algebra.cost(link.value), 0.0);
  });
  if constexpr (!std::is_integral_v<Key>) {
    // The bound is (|cost| + 1) x 2^-49: a cost of 3 gives 4 x 2^-49 = 2^-47, and the added 1
    // keeps it above zero when the cost is 0.
    for (const Link& link : p->links)  // a float at least as large, as the judge takes it
      p->linkError.push_back(floatBound((std::fabs(algebra.cost(link.value)) + 1.0) * 0x1p-49));
    // The table must be filled before the exact products are built from it.
    p->table = p->links;
    // The flag is true when the value 2 has a negative cost, that is, when a factor above 1
    // improves a path.
    p->exact = std::make_unique<ExactProducts>(p->table, algebra.cost(2.0) < 0);
  }
  // One vertex more than there are nodes, so that node numbers index directly; vertex 0 gets no
  // outgoing arcs.
  p->boost = BoostGraph<Key>(static_cast<std::size_t>(n) + 1);
  for (int u = 1; u <= n; ++u)
    for (auto a = p->arcs.first[static_cast<std::size_t>(u)];
         a < p->arcs.first[static_cast<std::size_t>(u) + 1]; ++a)
      boost::add_edge(static_cast<std::size_t>(u),
                      static_cast<std::size_t>(p->arcs.target[static_cast<std::size_t>(a)]),
                      p->ours.cost[static_cast<std::size_t>(a)], p->boost);
  // Entry k of both lists belongs to the same arc; the CSR constructor pairs them by position.
  std::vector<std::pair<std::size_t, std::size_t>> edges;
  std::vector<CsrEdge<Key>> weights;
  for (int u = 1; u <= n; ++u)
    for (auto a = p->arcs.first[static_cast<std::size_t>(u)];
         a < p->arcs.first[static_cast<std::size_t>(u) + 1]; ++a) {
      edges.emplace_back(static_cast<std::size_t>(u),
                         static_cast<std::size_t>(p->arcs.target[static_cast<std::size_t>(a)]));
      weights.push_back({p->ours.cost[static_cast<std::size_t>(a)]});
    }
  // The tag edges_are_sorted promises that sources never decrease, which the loop over u ensures;
  // the constructor does not sort.
  p->csr = BoostCsr<Key>(boost::edges_are_sorted, edges.begin(), edges.end(), weights.begin(),
                         static_cast<std::size_t>(n) + 1);
  const peers::Arcs<Key> arcs{n, &p->arcs.first, &p->arcs.target, &p->ours.cost};
  p->lemon = std::make_unique<peers::Lemon<Key>>(arcs);
  // This peer offers only Dijkstra, which is not correct with negative costs.
  if (!p->arcs.anyImproving) p->igraph = std::make_unique<peers::Igraph>(arcs);
  return p;
}

// Our kernels' working memory, kept from run to run as the peers keep theirs: labels, heaps, the
// label-correcting search's tree and queue, and its judge of improvements.
template <class Key>
struct Ours {
  using Judge = std::conditional_t<std::is_integral_v<Key>, ExactKeyJudge<Key>, BoundedLogJudge>;
  // For doubles the judge's callback holds a reference to p, so p must outlive this object.
  explicit Ours(const Prepared<Key>& p) : judge(makeJudge(p)) {}
  // The integer judge needs only the graph. The one for doubles gets each link's bound, the
  // largest bound, the arcs' link indices and the exact products. The maximum is dereferenced, so
  // there must be at least one link.
  static Judge makeJudge(const Prepared<Key>& p) {
    if constexpr (std::is_integral_v<Key>)
      return Judge(p.ours);
    else
      return Judge([&p](std::int32_t i) { return p.linkError[static_cast<std::size_t>(i)]; },
                   *std::max_element(p.linkError.begin(), p.linkError.end()), p.arcs.link,
                   *p.exact);
  }
  Labels<Key> labels;
  LabelSettingHeaps<Key> heaps;
  LabelCorrectingSpace space;
  Judge judge;
};

// Returns false when an improving cycle is found, which bellmanFord reports by a result that is
// not empty. The distances stay in ours.labels, where crossCheck reads them.
template <class Key>
bool runOurs(const Prepared<Key>& p, Ours<Key>& ours) {
  if (p.arcs.anyImproving)
    return bellmanFord(p.ours, 1, ours.labels, ours.judge, ours.space).empty();
  dijkstra(p.ours, 1, ours.labels, ours.heaps);
  return true;
}

// The caller owns dist and pred, which need one slot per vertex. Both searches initialise them
// afresh, so the buffers can serve run after run. The result is false when Bellman-Ford finds that
// an edge could still be relaxed after its passes.
template <class Key>
bool runBoost(Prepared<Key>& p, std::vector<Key>& dist, std::vector<std::size_t>& pred) {
  const auto index = boost::get(boost::vertex_index, p.boost);
  auto distance = boost::make_iterator_property_map(dist.data(), index);
  auto predecessor = boost::make_iterator_property_map(pred.data(), index);
  // The vertex count caps the number of passes. Naming the root makes Boost set the starting
  // distances itself; without it, the caller would have to.
  if (p.arcs.anyImproving)
    return boost::bellman_ford_shortest_paths(
        p.boost, boost::num_vertices(p.boost),
        boost::weight_map(boost::get(boost::edge_weight, p.boost))
            .predecessor_map(predecessor)
            .distance_map(distance)
            .root_vertex(1));
  // No weight map is passed, as Boost falls back on the graph's edge_weight property.
  boost::dijkstra_shortest_paths(p.boost, 1,
                                 boost::predecessor_map(predecessor).distance_map(distance));
  return true;
}

template <class Key>
bool runCsr(Prepared<Key>& p, std::vector<Key>& dist, std::vector<std::size_t>& pred) {
  // The bundled weight has no edge_weight tag to fall back on, so both searches below must be
  // given this map.
  auto weight = boost::get(&CsrEdge<Key>::weight, p.csr);
  const auto index = boost::get(boost::vertex_index, p.csr);
  auto distance = boost::make_iterator_property_map(dist.data(), index);
  auto predecessor = boost::make_iterator_property_map(pred.data(), index);
  if (p.arcs.anyImproving)
    return boost::bellman_ford_shortest_paths(p.csr, boost::num_vertices(p.csr),
                                              boost::weight_map(weight)
                                                  .predecessor_map(predecessor)
                                                  .distance_map(distance)
                                                  .root_vertex(1));
  boost::dijkstra_shortest_paths(
      p.csr, 1, boost::weight_map(weight).predecessor_map(predecessor).distance_map(distance));
  return true;
}

// Only the verdict on a negative cycle comes back; distances are read afterwards through the LEMON
// object's dist.
template <class Key>
bool runLemon(Prepared<Key>& p) {
  if (p.arcs.anyImproving) return p.lemon->bellmanFord(1);
  p.lemon->dijkstra(1);
  return true;
}

// Both kernels must agree before either is timed.
template <class Key>
void crossCheck(Prepared<Key>& p, const std::string& name) {
  Ours<Key> ours(p);
  // Refers to the vector itself, so it shows the result of the run below even if that run resizes
  // it.
  const std::vector<Key>& ourDist = ours.labels.dist;
  std::vector<Key> dist(boost::num_vertices(p.boost));
  std::vector<std::size_t> pred(dist.size());
  const bool oursSolved = runOurs(p, ours);
  const bool boostSolved = runBoost(p, dist, pred);
  if (oursSolved != boostSolved)
    throw std::runtime_error(name + ": the kernels disagree about an improving cycle");
  // The tolerance is relative for large distances and absolute for small ones: 5e-9 at a distance
  // of 5, but 1e-9 at 0.2.
  auto same = [&](double a, double b, const char* peer, std::size_t v) {
    if (std::fabs(a - b) > 1e-9 * std::fmax(1.0, std::fabs(a)))
      throw std::runtime_error(name + ": ours and " + peer + " disagree at node " +
                               std::to_string(v));
  };
  // With an improving cycle there are no final distances, so values are compared only when a
  // solution exists. Slot 0 is no node.
  for (std::size_t v = 1; oursSolved && v < dist.size(); ++v)
    same(static_cast<double>(ourDist[v]), static_cast<double>(dist[v]), "Boost", v);
  // The predecessors are overwritten by this run, which does no harm, as only distances are
  // compared.
  std::vector<Key> csrDist(dist.size());
  if (runCsr(p, csrDist, pred) != oursSolved)
    throw std::runtime_error(name + ": Boost CSR disagrees about a cycle");
  if (runLemon(p) != oursSolved) throw std::runtime_error(name + ": LEMON disagrees about a cycle");
  // Has to run before the loop, which reads its distances.
  if (p.igraph) p.igraph->dijkstra(1);
  for (std::size_t v = 1; oursSolved && v < dist.size(); ++v) {
    const double a = static_cast<double>(ourDist[v]);
    same(a, static_cast<double>(csrDist[v]), "Boost CSR", v);
    same(a, p.lemon->dist(static_cast<int>(v)), "LEMON", v);
    if (p.igraph) same(a, p.igraph->dist(static_cast<int>(v)), "igraph", v);
  }
}

// For the networkx row: the arcs and costs of a label-correcting problem, one "u v cost" a line,
// in the folder $SOLVER_BENCH_ARCS.
template <class Key>
void writeArcs(const std::string& name, const Prepared<Key>& p) {
  // The export is optional: without the variable, without an improving arc or when the file cannot
  // be opened, nothing is written and the benchmark goes on.
  const char* dir = std::getenv("SOLVER_BENCH_ARCS");
  if (!dir || !p.arcs.anyImproving) return;
  // Slashes would be taken as folders, so kernel/times-max/hard/10x15 becomes
  // kernel_times-max_hard_10x15.arcs.
  std::string file = name;
  for (char& c : file)
    if (c == '/') c = '_';
  std::FILE* out = std::fopen((std::string(dir) + "/" + file + ".arcs").c_str(), "w");
  if (!out) return;
  // Seventeen significant digits let a reader recover each double exactly.
  for (int u = 1; u <= p.arcs.nodeCount; ++u)
    for (auto a = p.arcs.first[static_cast<std::size_t>(u)];
         a < p.arcs.first[static_cast<std::size_t>(u) + 1]; ++a)
      std::fprintf(out, "%d %d %.17g\n", u, p.arcs.target[static_cast<std::size_t>(a)],
                   static_cast<double>(p.ours.cost[static_cast<std::size_t>(a)]));
  std::fclose(out);
}

// Cross-checks first, so a disagreement throws before any kernel of this problem is registered.
// Each closure copies the shared pointer, because the runs start only after this function has
// returned.
template <class Key>
void registerPair(const std::string& name, std::shared_ptr<Prepared<Key>> p) {
  crossCheck(*p, name);
  benchmark::RegisterBenchmark((name + "/ours").c_str(), [p](benchmark::State& state) {
    // Working memory and judge are made outside the timed loop, so building them does not count.
    Ours<Key> ours(*p);
    for (auto _ : state) benchmark::DoNotOptimize(runOurs(*p, ours));
    state.counters["label_correcting"] = p->arcs.anyImproving;
    // One more search after the timed loop gets the verdict for the counter, which is 1 when there
    // is an improving cycle.
    state.counters["improving_cycle"] = !runOurs(*p, ours);
  })->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark((name + "/boost").c_str(), [p](benchmark::State& state) {
    std::vector<Key> dist(boost::num_vertices(p->boost));
    std::vector<std::size_t> pred(dist.size());
    for (auto _ : state) benchmark::DoNotOptimize(runBoost(*p, dist, pred));
  })->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark((name + "/boost-csr").c_str(), [p](benchmark::State& state) {
    std::vector<Key> dist(boost::num_vertices(p->csr));
    std::vector<std::size_t> pred(dist.size());
    for (auto _ : state) benchmark::DoNotOptimize(runCsr(*p, dist, pred));
  })->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark((name + "/lemon").c_str(), [p](benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(runLemon(*p));
  })->Unit(benchmark::kMicrosecond);
  // There is no igraph row for problems with improving arcs.
  if (p->igraph)
    benchmark::RegisterBenchmark((name + "/igraph").c_str(), [p](benchmark::State& state) {
      for (auto _ : state) p->igraph->dijkstra(1);
    })->Unit(benchmark::kMicrosecond);
  writeArcs(name, *p);
}

}  // namespace

int main(int argc, char** argv) {
  for (const BenchProblem& problem : kProblems)
    for (const auto& [range, rangeName] : kRanges)
      for (const auto& [n, l] : kSizes) {
        const std::string name = std::string("kernel/") + problem.name + "/" + rangeName + "/" +
                                 std::to_string(n) + "x" + std::to_string(l);
        const PathAlgebra algebra(problem.op, problem.objective);
        // A new source for each network keeps its links independent of which networks came before.
        RandomSource random(kSeed);
        std::vector<Link> links = generateNetwork(n, l, range, random).links.records();
        // Additive problems run on integer keys, so their sums carry no rounding; products run on
        // doubles.
        if (isAdditive(problem.op))
          registerPair(name, prepare<std::int64_t>(std::move(links), n, algebra));
        else
          registerPair(name, prepare<double>(std::move(links), n, algebra));
      }
  const PathAlgebra timesMax(Operator::Times, Objective::Maximise);
  for (const auto& [n, l] : kHardSizes)
    registerPair("kernel/times-max/hard/" + std::to_string(n) + "x" + std::to_string(l),
                 prepare<double>(hardLinks(n, l), n, timesMax));
  // Flags are read only after all problems have been prepared and cross-checked, so a filter
  // shortens the timed runs but not the preparation.
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
