// SPDX-License-Identifier: GPL-3.0-or-later
// Large generated networks in every allowed class, checked by certificates that need no peer: the
// lines form a tree of arcs from node 1 (or an improving cycle reachable from it), each value is
// recomputed along its branch, and no arc improves any label.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "solvers/decimal.h"
#include "solvers/exact_oracle.h"
#include "solvers/network_generator.h"
#include "solvers/path_algebra.h"
#include "solvers/random_source.h"
#include "solvers/route_solver.h"
#include "solvers/test_support.h"

namespace kestrane::solver::test {
namespace {

// Solves seeded networks of three sizes in every allowed class and proves each result from the
// network itself. makeNetwork groups the arcs by source node, and the solver's verdict then picks
// the certificate: expectOptimalTree replays the lines into labels and tries every arc against
// them, while expectImprovingCycle adds up one round of the cycle and searches for it from node 1.
// Both take an arc's weight from Gain, which makes "better" mean "larger" for all four operators
// and both objectives.
struct Network {
  int nodes;
  LinkTable links;
  std::vector<std::vector<OracleArc>> out;  // by source node
};

Network makeNetwork(int n, int l, Range range, const ExactAlgebra& exact, Operator op,
                    std::uint64_t seed) {
  RandomSource random(seed);
  Network net{n, parseGraph(generateGraphText(n, l, range, random), "graph.dat", n, op), {}};
  // One slot more than there are nodes, so that a node's number is its index. The size of this
  // vector also sizes the per-node arrays of both certificates.
  net.out.resize(static_cast<std::size_t>(n) + 1);
  for (const OracleArc& a : oracleArcs(net.links, exact))
    net.out[static_cast<std::size_t>(a.from)].push_back(a);
  return net;
}

// The pointer leads into net.out, so it holds only while the network is left unchanged.
const OracleArc* findArc(const Network& net, int from, int to) {
  for (const OracleArc& a : net.out[static_cast<std::size_t>(from)])
    if (a.to == to) return &a;
  return nullptr;
}

// Path values in the additive domain: exact thousandths for sums, a long double sum of logarithms
// (value = e^gain) for products, oriented so that larger is better.
struct Gain {
  Operator op;
  bool max;
  // A product becomes a sum, so one addition serves every operator: a factor of 2 (milli 2000)
  // under Times gives ln 2, about 0.693, when maximising and -0.693 when minimising, and Divide
  // swaps the two signs.
  long double of(std::int64_t milli) const {
    long double g = 0;
    switch (op) {
      case Operator::Plus: g = static_cast<long double>(milli); break;
      case Operator::Minus: g = -static_cast<long double>(milli); break;
      case Operator::Times: g = std::log(milli / 1000.0L); break;
      case Operator::Divide: g = -std::log(milli / 1000.0L); break;
    }
    return max ? g : -g;
  }
};

void expectImprovingCycle(const Network& net, const RouteResult& r, const Gain& gain) {
  const std::vector<RouteLine> lines = routeLines(r);
  // A failed ASSERT leaves this function at once, so lines[0] and the remainder by lines.size()
  // below are never reached with an empty list.
  ASSERT_GE(lines.size(), 2u);
  long double round = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const RouteLine& line = lines[i];
    // The remainder ties the last line back to the first: 4 -> 7, 7 -> 9, 9 -> 4 passes because
    // the third line's next hop is the first line's node.
    ASSERT_EQ(line.nextHop, lines[(i + 1) % lines.size()].node);
    const OracleArc* arc = findArc(net, line.node, line.nextHop);
    ASSERT_NE(arc, nullptr) << "line " << i << " is not an arc";
    round += gain.of(arc->milli);
  }
  // Strictly above 0: a round that leaves the value as it was, such as factors 2 and 0.5, proves
  // nothing.
  EXPECT_GT(round, 0) << "the cycle does not improve a path";
  std::vector<bool> seen(net.out.size(), false);
  // A depth-first search over all arcs. One node of the cycle is enough to test, since the arcs
  // checked above lead from it to the others.
  std::vector<int> stack{1};
  seen[1] = true;
  while (!stack.empty()) {
    const int u = stack.back();
    stack.pop_back();
    for (const OracleArc& a : net.out[static_cast<std::size_t>(u)])
      if (!seen[static_cast<std::size_t>(a.to)])
        stack.push_back(a.to), seen[static_cast<std::size_t>(a.to)] = true;
  }
  EXPECT_TRUE(seen[static_cast<std::size_t>(lines[0].node)])
      << "the cycle cannot be reached from node 1";
}

void expectOptimalTree(const Network& net, const RouteResult& r, const Gain& gain,
                       const PathAlgebra& algebra) {
  const std::size_t size = net.out.size();
  std::vector<int> pred(size, 0);
  std::vector<std::int64_t> milli(size, 0);
  std::vector<long double> label(size, 0);  // gain from node 1
  std::vector<double> product(size, algebra.identity());
  std::vector<bool> reached(size, false);
  reached[1] = true;
  // Each label is built from its predecessor's, so the lines must come parents first; the two
  // ASSERTs below hold them to that. Node 1 counts as reached from the start, so a line into it
  // fails as a second line would.
  for (const RouteLine& line : routeLines(r)) {
    const auto v = static_cast<std::size_t>(line.nextHop), u = static_cast<std::size_t>(line.node);
    ASSERT_FALSE(reached[v]) << "node " << v << " has two lines";
    ASSERT_TRUE(reached[u]) << "the line to " << v << " comes before its node's own line";
    const OracleArc* arc = findArc(net, line.node, line.nextHop);
    ASSERT_NE(arc, nullptr) << line.node << " -> " << line.nextHop << " is not an arc";
    reached[v] = true;
    pred[v] = line.node;
    milli[v] = milli[u] + (algebra.op() == Operator::Minus ? -arc->milli : arc->milli);
    label[v] = label[u] + gain.of(arc->milli);
    product[v] = algebra.step(product[u], static_cast<double>(arc->milli) / 1000.0);
    // Sums are whole thousandths and must match the printed text exactly. Products are rounded, so
    // they are compared by ratio: 2.000008 printed for 2 is off by 4e-6 and passes.
    if (algebra.additive()) {
      std::string want;
      appendMilli(want, milli[v]);
      EXPECT_EQ(line.value, want) << "node " << v;
    } else {
      EXPECT_NEAR(std::stod(line.value) / product[v], 1.0, 5e-6) << "node " << v;
    }
  }
  // This needs the finished labels, so it cannot be merged into the loop above. If no arc betters
  // the label at its head, no path made of arcs can better it either.
  for (std::size_t u = 1; u < size; ++u)
    for (const OracleArc& a : net.out[u]) {
      const auto v = static_cast<std::size_t>(a.to);
      ASSERT_TRUE(!reached[u] || reached[v]) << "node " << v << " is reachable but has no line";
      if (!reached[u]) continue;
      if (algebra.additive()) {
        // A tie passes, because only a strictly better value counts as an improvement; several
        // best trees may exist and any of them is accepted.
        const std::int64_t via = milli[u] + (algebra.op() == Operator::Minus ? -a.milli : a.milli);
        EXPECT_FALSE(algebra.better(static_cast<double>(via), static_cast<double>(milli[v])))
            << "the arc " << u << " -> " << v << " improves the label of " << v;
      } else {
        // The slack absorbs rounding in the logarithms, as two paths of equal worth may differ in
        // their last bits when summed in another order.
        EXPECT_LE(label[u] + gain.of(a.milli), label[v] + 1e-9L)
            << "the arc " << u << " -> " << v << " improves the label of " << v;
      }
    }
}

TEST(Certificates, LargeNetworksInEveryAllowedClass) {
  struct Size {
    int nodes;
    int links;
  };
  // The sizes run from moderately dense to nearly a tree (9999 nodes need 9998 links to hang
  // together) and to as many links as 141 nodes have pairs: 141 x 140 / 2 = 9870.
  const Size sizes[] = {{1000, 9999}, {9999, 9999}, {141, 9870}};
  int cycles = 0, labelCorrectingTrees = 0;
  for (const Operator op : {Operator::Plus, Operator::Times, Operator::Minus, Operator::Divide})
    for (const Range range : {Range::ZeroToOne, Range::OneToInfinity, Range::ZeroToInfinity})
      for (const Objective obj : {Objective::Maximise, Objective::Minimise}) {
        if (!isAllowed({op, range, obj})) continue;
        for (const Size& size : sizes) {
          SCOPED_TRACE("class " + std::to_string(static_cast<int>(op)) +
                       std::to_string(static_cast<int>(range)) +
                       std::to_string(static_cast<int>(obj)) + ", " + std::to_string(size.nodes) +
                       " nodes");
          const ExactAlgebra exact(op, obj);
          const PathAlgebra algebra(op, obj);
          const Network net = makeNetwork(size.nodes, size.links, range, exact, op, 77);
          const RouteResult r = solveRoutes(net.nodes, net.links, algebra);
          const Gain gain{op, obj == Objective::Maximise};
          // With factors both below and above 1, an arc may improve or worsen a path, so labels
          // can't be settled in one order of value.
          const bool straddles = range == Range::ZeroToInfinity && !isAdditive(op);
          EXPECT_EQ(r.labelCorrecting, straddles);
          if (r.verdict == Verdict::ImprovingCycle) {
            ++cycles;
            EXPECT_TRUE(straddles) << "only values on both sides of 1 can close an improving cycle";
            expectImprovingCycle(net, r, gain);
          } else {
            labelCorrectingTrees += straddles;
            EXPECT_EQ(r.verdict, Verdict::Solved) << "a generated network reaches every node";
            // One line for each node except node 1, where the tree starts.
            EXPECT_EQ(r.lineCount, static_cast<std::size_t>(net.nodes - 1));
            expectOptimalTree(net, r, gain, algebra);
          }
        }
      }
  // Both outcomes of Bellman-Ford occur among these networks.
  EXPECT_GT(cycles, 0);
  // Without these two counts, the test could pass with one of the certificates never tried on this
  // kind of class.
  EXPECT_GT(labelCorrectingTrees, 0);
}

}  // namespace
}  // namespace kestrane::solver::test
