// SPDX-License-Identifier: GPL-3.0-or-later
// The arcs a list of links gives under one path algebra, as compact adjacency arrays: A → B
// always, B → A only when the link worsens a path (always under ＋ and －), the directions the
// front end's node listing shows. The arcs leaving node u are target[first[u]] up to target[first[u
// + 1]], in the order of the links.
#pragma once

#include <array>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "solvers/graph_file.h"
#include "solvers/huge_pages.h"
#include "solvers/path_algebra.h"

namespace kestrane::solver {

// Each arc's link. Plain: its index in 32 bits. Compact: its low 16 bits, and for each node and
// each high part h (the index over 65536) the first of the node's arcs whose link's high part is
// h or more; a node's arcs come in the order of their links, so the high part follows from the
// arc's place (a search of those starts). 2 bytes an arc and 4 a node and high part (640 kB for
// 10^6 links of 9999 nodes) instead of 4 an arc, for where few arcs' links are read.
class ArcLinks {
 public:
  std::int32_t operator[](std::size_t a) const { return m_compact ? compactLink(a) : m_plain[a]; }
  void push_back(std::int32_t link) { m_plain.push_back(link); }  // plain
  std::size_t size() const { return m_compact ? m_low.size() : m_plain.size(); }

  // Laying the arcs out: plan, count every arc's link from its node, size, then set each arc.
  void plan(int nodeCount, std::size_t links, bool compact);
  void count(int node, std::size_t link) {
    if (m_compact) ++m_highStart[static_cast<std::size_t>(node) * m_highs + (link >> 16)];
  }
  void resize(const std::vector<std::int32_t>& first);

  struct PlainPlaces {
    std::int32_t* indices;
    void set(std::size_t a, std::int32_t link) const { indices[a] = link; }
    const void* place(std::size_t a) const { return indices + a; }
  };
  struct CompactPlaces {
    std::uint16_t* low;
    void set(std::size_t a, std::int32_t link) const { low[a] = static_cast<std::uint16_t>(link); }
    const void* place(std::size_t a) const { return low + a; }
  };
  bool compact() const { return m_compact; }
  PlainPlaces plainPlaces() { return {m_plain.data()}; }
  CompactPlaces compactPlaces() { return {m_low.data()}; }

 private:
  std::int32_t compactLink(std::size_t a) const;

  std::vector<std::int32_t> m_plain;
  std::vector<std::uint16_t> m_low;
  std::vector<std::int32_t> m_highStart;  // at node · m_highs + h
  std::size_t m_highs = 0;
  bool m_compact = false;
};

struct ArcModel {
  int nodeCount = 0;
  std::vector<std::int32_t> first;  // nodeCount + 2 entries; node 0 has no arcs
  // Per arc. Node numbers are below 65536 (the link table keeps them in 16 bits), so a head takes
  // two bytes: 4 bytes a link less at the peak of a large file.
  std::vector<std::uint16_t> target;
  ArcLinks link;              // per arc: the index of its link
  bool anyImproving = false;  // some arc makes a path better: label setting no longer holds

  std::size_t arcCount() const { return target.size(); }
};

ArcModel buildArcs(int nodeCount, const LinkTable& links, const PathAlgebra& algebra);

// The same, with perArc[a] = valueOf(i, improving) for every arc a of link i (its cost, say;
// `improving` when a step over the link makes a path better), filled in the same pass over the
// links, each link's value worked out once.
// `compactLinks`: the arcs' links compact (ArcLinks), where memory matters and few are read.
template <class T, class ValueOf>
ArcModel buildArcs(int nodeCount, const LinkTable& links, const PathAlgebra& algebra,
                   std::vector<T>& perArc, ValueOf valueOf, bool compactLinks = false);

namespace detail {

// The arcs counted and the arrays sized: `fill` holds each node's next free arc.
struct ArcPlan {
  static constexpr std::uint8_t kTwoWay = 1, kImproving = 2;
  ArcModel model;
  std::vector<std::int32_t> fill;
};
ArcPlan planArcs(int nodeCount, const LinkTable& links, const PathAlgebra& algebra,
                 bool compactLinks);

// Which way a step over the exact decimal d moves a path: +1 better, -1 worse, 0 equal. d is
// compared with the pivot (0 for sums, 1 for products) in whole numbers, never as a double:
// 1.00000000000000001 rounds to the double 1, yet improves under ×.
inline int stepSign(const ShortDecimal& d, const PathAlgebra& algebra) {
  int up = 0;
  if (algebra.additive()) {
    up = d.mantissa > 0 ? 1 : (d.mantissa < 0 ? -1 : 0);
  } else if (d.mantissa <= 0) {
    up = -1;
  } else if (d.exponent >= 0) {
    up = d.mantissa == 1 && d.exponent == 0 ? 0 : 1;
  } else if (d.exponent < -18) {
    up = -1;  // a mantissa below 2^63 is below 10^19
  } else {
    constexpr auto kPowers = [] {
      std::array<std::int64_t, 19> p{1};
      for (std::size_t k = 1; k < p.size(); ++k) p[k] = p[k - 1] * 10;
      return p;
    }();
    const std::int64_t one = kPowers[static_cast<std::size_t>(-d.exponent)];
    up = d.mantissa > one ? 1 : (d.mantissa < one ? -1 : 0);
  }
  if (algebra.op() == Operator::Minus || algebra.op() == Operator::Divide) up = -up;
  return algebra.maximises() ? up : -up;
}

// Whether link i gives both arcs (ArcPlan::kTwoWay) and whether it improves a path
// (ArcPlan::kImproving): worked out again in each pass over the links rather than kept, a byte a
// link less at the peak.
[[gnu::always_inline]] inline std::uint8_t arcKind(const LinkTable& links, std::size_t i,
                                                   const PathAlgebra& algebra) {
  const int sign = stepSign(links.exact(i), algebra);
  const bool twoWay = algebra.additive() || sign < 0;
  return static_cast<std::uint8_t>((twoWay ? ArcPlan::kTwoWay : 0) |
                                   (sign > 0 ? ArcPlan::kImproving : 0));
}

// What buildArcs without per-arc values fills: nothing.
struct NoValue {};

}  // namespace detail

namespace detail {

// The arcs of every link put in their places, with their values.
template <class T, class ValueOf, class LinkPlaces>
void layArcs(const LinkTable& links, const PathAlgebra& algebra, ArcPlan& plan, T* const out,
             ValueOf& valueOf, const LinkPlaces link) {
  constexpr bool kValues = !std::is_same_v<T, NoValue>;
  std::int32_t* const fill = plan.fill.data();
  std::uint16_t* const target = plan.model.target.data();
  // The links come in file order, so each arc lands at a random one of the nodes' next free
  // places, which have mostly left the cache; asked for 64 links ahead, they are there again by
  // then (measured at 9999 nodes and 10^6 links: 35 -> 19 ms for the layout, 16 ahead 22 ms, 256
  // ahead 22 ms). A place that moves meanwhile only makes the request useless.
  constexpr std::size_t kAhead = 64;
  for (std::size_t i = 0; i < links.size(); ++i) {
    if (i + kAhead < links.size()) {
      const std::int32_t* const next[] = {fill + links.a(i + kAhead), fill + links.b(i + kAhead)};
      for (const std::int32_t* f : next) {
        __builtin_prefetch(target + *f, 1);
        __builtin_prefetch(link.place(static_cast<std::size_t>(*f)), 1);
        if constexpr (kValues) __builtin_prefetch(out + *f, 1);
      }
    }
    const std::uint8_t kind = arcKind(links, i, algebra);
    const T value = valueOf(i, (kind & ArcPlan::kImproving) != 0);
    const int a = links.a(i), b = links.b(i);
    std::int32_t slot = fill[a]++;
    target[slot] = static_cast<std::uint16_t>(b);
    link.set(static_cast<std::size_t>(slot), static_cast<std::int32_t>(i));
    if constexpr (kValues) out[slot] = value;
    if (!(kind & ArcPlan::kTwoWay)) continue;
    slot = fill[b]++;
    target[slot] = static_cast<std::uint16_t>(a);
    link.set(static_cast<std::size_t>(slot), static_cast<std::int32_t>(i));
    if constexpr (kValues) out[slot] = value;
  }
}

}  // namespace detail

template <class T, class ValueOf>
ArcModel buildArcs(int nodeCount, const LinkTable& links, const PathAlgebra& algebra,
                   std::vector<T>& perArc, ValueOf valueOf, bool compactLinks) {
  detail::ArcPlan plan = detail::planArcs(nodeCount, links, algebra, compactLinks);
  ArcModel& m = plan.model;
  if constexpr (!std::is_same_v<T, detail::NoValue>) resizeOnHugePages(perArc, m.arcCount());
  if (m.link.compact())
    detail::layArcs(links, algebra, plan, perArc.data(), valueOf, m.link.compactPlaces());
  else
    detail::layArcs(links, algebra, plan, perArc.data(), valueOf, m.link.plainPlaces());
  return std::move(plan.model);
}

}  // namespace kestrane::solver
