// SPDX-License-Identifier: GPL-3.0-or-later
// The exact labels a trace check keeps, one class per kind of algebra, as costs (smaller is
// better; a path's cost is the sum of its arcs'). Sums are exact whole numbers of units. Products
// are sums of logarithms with a bound on their rounding, each label a record of the label it
// extends and its link, so that whatever the bounds cannot decide is decided by the exact
// products of the two paths' decimals; the records never change, so a label that has since been
// bettered still stands for the path it was made of.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "solvers/arc_model.h"
#include "solvers/exact_products.h"
#include "solvers/graph_file.h"
#include "solvers/labels.h"
#include "solvers/path_algebra.h"

namespace kestrane::solver {

class SumLabels {
 public:
  using Candidate = Int128;
  using Ref = Int128;

  SumLabels(const LinkTable& links, const ArcModel& arcs, const PathAlgebra& algebra);
  Ref identity() const { return 0; }
  Candidate at(Ref label) const { return label; }
  Candidate extend(Ref from, std::int32_t arc) const {
    return from + m_cost[static_cast<std::size_t>(arc)];
  }
  Ref keep(const Candidate& c) { return c; }
  // -1 when a is better (cheaper), 0 when equal, 1 when worse.
  int compare(const Candidate& a, const Candidate& b) const { return a < b ? -1 : (b < a ? 1 : 0); }
  bool matches(const Candidate& c, std::string_view text) const;
  std::string show(const Candidate& c) const;
  // The cost of going round the arcs once, for a cycle, and whether that betters a path.
  Candidate cycle(std::span<const std::int32_t> arcs) const;
  bool cycleImproves(std::span<const std::int32_t> arcs) const { return cycle(arcs) < 0; }

 private:
  std::vector<Int128> m_cost;  // per arc
  int m_decimals = 3;
  bool m_maximises;
};

class ProductLabels {
 public:
  struct Candidate {
    double cost = 0.0;
    double error = 0.0;        // a bound on the rounding in cost
    bool zero = false;         // the path has a link of 0: its product is 0
    std::int32_t parent = -1;  // the record extended, -1 for the identity
    std::int32_t link = -1;
    std::int32_t depth = 0;
  };
  using Ref = std::int32_t;

  ProductLabels(const LinkTable& links, const ArcModel& arcs, const PathAlgebra& algebra);
  Ref identity() const { return 0; }
  Candidate at(Ref label) const { return m_records[static_cast<std::size_t>(label)]; }
  Candidate extend(Ref from, std::int32_t arc) const;
  Ref keep(const Candidate& c);
  int compare(const Candidate& a, const Candidate& b);
  bool matches(const Candidate& c, std::string_view text) const;
  std::string show(const Candidate& c) const;
  Candidate cycle(std::span<const std::int32_t> arcs) const;
  bool cycleImproves(std::span<const std::int32_t> arcs);

 private:
  int exactCompare(const Candidate& a, const Candidate& b);

  const ArcModel& m_arcs;
  bool m_maximises;
  bool m_largerIsBetter;  // the product of the links is to be maximised (× max, ÷ min)
  ExactProducts m_exact;
  std::vector<double> m_linkCost, m_linkError;
  std::vector<std::uint8_t> m_linkZero;
  std::vector<Candidate> m_records;
  std::vector<std::int32_t> m_a, m_b;
};

}  // namespace kestrane::solver
