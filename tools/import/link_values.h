// SPDX-License-Identifier: GPL-3.0-or-later
// The value each link gets in the graph file: a numeric attribute of the file's links, the
// great-circle distance between the ends, or random values over one of the solvers' ranges, drawn
// as qos draws those of a network it generates (the same grid of a thousand values) from a seed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "network_build.h"
#include "solvers/problem.h"

namespace kestrane::import {

struct ValueChoice {
  enum class Kind { Attribute, Distance, Random };
  Kind kind = Kind::Distance;
  std::string attribute;                           // Attribute
  solver::Range range = solver::Range::ZeroToOne;  // Random
  std::uint64_t seed = 0;                          // Random
};

// Every node has latitude and longitude, so the distance can be the default.
bool EveryNodeIsPlaced(const NumberedNetwork& network);

// The value text of each link, in the order of network.links. Throws ImportError (unusable) for
// a link without the attribute, or whose attribute is no finite number, naming the first such
// link; for distance, naming the first node without coordinates.
std::vector<std::string> LinkValues(const NumberedNetwork& network, const ValueChoice& choice);

// A value as the solvers read it: plain decimals, at most nine after the point (rounded).
std::string DecimalText(double value);

// The great-circle distance in kilometres (a sphere of the Earth's mean radius, 6371.0088 km).
double GreatCircleKm(const Geographic& a, const Geographic& b);

// The text of a range for the options and the nodes file: 0to1, 1toinf, 0toinf.
const char* RangeName(solver::Range range);
std::optional<solver::Range> RangeFromName(std::string_view name);

}  // namespace kestrane::import
