// SPDX-License-Identifier: GPL-3.0-or-later
// The route checker's network (see route_check.h): the links of the graph file with their values
// exactly, the effect of each on a path, the arcs the arc rule gives and the nodes that node 1
// reaches over them; with the faults a check has found so far and its cancelling.
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "solvers/exact_integer.h"
#include "solvers/graph_file.h"
#include "solvers/problem.h"
#include "solvers/route_check.h"

namespace kestrane::solver::check {

class FaultList {
 public:
  void add(FaultKind kind, int node, int line, std::string detail, BetterPath better = {}) {
    if (m_faults.size() < kReportedFaults)
      m_faults.push_back({kind, node, line, std::move(detail), std::move(better)});
    ++m_count;
  }
  std::size_t count() const { return m_count; }
  std::vector<RouteFault> take() { return std::move(m_faults); }

 private:
  std::vector<RouteFault> m_faults;
  std::size_t m_count = 0;
};

class CancelPoint {
 public:
  explicit CancelPoint(const std::atomic<bool>* flag) : m_flag(flag) {}
  void poll() {
    if (m_flag && (++m_ticks & 0xfff) == 0 && m_flag->load(std::memory_order_relaxed))
      throw CheckCancelled();
  }

 private:
  const std::atomic<bool>* m_flag;
  unsigned m_ticks = 0;
};

// "under x maximised" and the like.
std::string problemWords(const Problem& p);
// "1 -> 4 -> 2".
std::string pathWords(const std::vector<int>& nodes);

// A link's value exactly: mantissa × 10^exponent, the mantissa without trailing zeros (the
// graph reader takes only decimals of at most 18 digits).
struct LinkValue {
  std::int64_t mantissa = 0;
  std::int32_t exponent = 0;
  std::int32_t big = -1;  // always -1: no value needs more than 64 bits
};

// The number of decimal digits of |m| (1 for 0).
int digitsOf(std::int64_t m);

// Links of value 0 under ×: values are over walks and 0 absorbs (see zero_links.h).
struct ZeroReach {
  bool present = false;                    // some link has the value 0
  std::vector<std::uint8_t> reachable;     // what node 1 reaches
  std::vector<std::uint8_t> nonZeroReach;  // ... over walks of non-zero value
  std::vector<std::uint8_t> zeroWalk;      // under × minimised: a walk of value 0 reaches it
  std::vector<std::uint8_t> kept;          // kept arcs from node 1 reach it: it belongs in a tree
  bool rootZero = false;  // under × minimised: a walk of value 0 comes back to node 1
};

struct Network {
  int nodeCount = 0;
  Problem problem;
  LinkTable links;                  // 9 bytes a link, each value its exact decimal
  std::vector<std::int8_t> effect;  // per link: +1 improves a path, 0 leaves it equal, -1 worsens
  // The nodes that node 1 reaches, once they are needed (see reachableNodes).
  std::vector<std::uint8_t> reachable;
  std::optional<ZeroReach> zeros;  // once asked for (see zeroReach)

  bool maximises() const { return problem.objective == Objective::Maximise; }
  bool additive() const { return isAdditive(problem.op); }
  LinkValue valueOf(std::size_t i) const {
    const ShortDecimal d = links.exact(i);
    return {d.mantissa, d.exponent, -1};
  }
  ExactDecimal exactOf(std::size_t i) const {
    const ShortDecimal v = links.exact(i);
    ExactDecimal d;
    d.mantissa = ExactInteger(v.mantissa);
    d.exponent = v.exponent;
    return d;
  }
  bool isZero(std::size_t i) const { return links.exact(i).mantissa == 0; }
  // Link i gives the arc b -> a as well as a -> b.
  bool twoWay(std::size_t i) const { return additive() || effect[i] < 0; }
};

// The effect of each of net.links on a path.
void buildNetwork(Network& net, CancelPoint& cancel);

// The nodes that node 1 reaches over the arcs, found once and kept. Most checks never need
// them: a whole tree whose nodes no arc leaves is all that node 1 reaches.
const std::vector<std::uint8_t>& reachableNodes(Network& net, CancelPoint& cancel);

// Under × with some link of value 0, what the walks of value 0 change; else nothing. Found once,
// when asked for.
const ZeroReach* zeroReach(Network& net, CancelPoint& cancel);

}  // namespace kestrane::solver::check
