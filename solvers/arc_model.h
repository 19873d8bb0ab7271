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

struct ArcModel {
  int nodeCount = 0;
  std::vector<std::int32_t> first;  // nodeCount + 2 entries; node 0 has no arcs
  // Per arc. Node numbers are below 65536 (the link table keeps them in 16 bits), so a head takes
  // two bytes: 4 bytes a link less at the peak of a large file.
  std::vector<std::uint16_t> target;
  std::vector<std::int32_t> link;  // per arc: the index of its link
  bool anyImproving = false;       // some arc makes a path better: label setting no longer holds

  std::size_t arcCount() const { return target.size(); }
};

ArcModel buildArcs(int nodeCount, const LinkTable& links, const PathAlgebra& algebra);

// The same, with perArc[a] = valueOf(i, improving) for every arc a of link i (its cost, say;
// `improving` when a step over the link makes a path better), filled in the same pass over the
// links, each link's value worked out once.
template <class T, class ValueOf>
ArcModel buildArcs(int nodeCount, const LinkTable& links, const PathAlgebra& algebra,
                   std::vector<T>& perArc, ValueOf valueOf);

namespace detail {

// The arcs counted and the arrays sized: `fill` holds each node's next free arc.
struct ArcPlan {
  static constexpr std::uint8_t kTwoWay = 1, kImproving = 2;
  ArcModel model;
  std::vector<std::int32_t> fill;
};
ArcPlan planArcs(int nodeCount, const LinkTable& links, const PathAlgebra& algebra);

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

template <class T, class ValueOf>
ArcModel buildArcs(int nodeCount, const LinkTable& links, const PathAlgebra& algebra,
                   std::vector<T>& perArc, ValueOf valueOf) {
  detail::ArcPlan plan = detail::planArcs(nodeCount, links, algebra);
  ArcModel& m = plan.model;
  constexpr bool kValues = !std::is_same_v<T, detail::NoValue>;
  if constexpr (kValues) resizeOnHugePages(perArc, m.arcCount());
  std::int32_t* const fill = plan.fill.data();
  std::uint16_t* const target = m.target.data();
  std::int32_t* const link = m.link.data();
  T* const out = perArc.data();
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
        __builtin_prefetch(link + *f, 1);
        if constexpr (kValues) __builtin_prefetch(out + *f, 1);
      }
    }
    const std::uint8_t kind = detail::arcKind(links, i, algebra);
    const T value = valueOf(i, (kind & detail::ArcPlan::kImproving) != 0);
    const int a = links.a(i), b = links.b(i);
    std::int32_t slot = fill[a]++;
    target[slot] = static_cast<std::uint16_t>(b);
    link[slot] = static_cast<std::int32_t>(i);
    if constexpr (kValues) out[slot] = value;
    if (!(kind & detail::ArcPlan::kTwoWay)) continue;
    slot = fill[b]++;
    target[slot] = static_cast<std::uint16_t>(a);
    link[slot] = static_cast<std::int32_t>(i);
    if constexpr (kValues) out[slot] = value;
  }
  return std::move(plan.model);
}

}  // namespace kestrane::solver
