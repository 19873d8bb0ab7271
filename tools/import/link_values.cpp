// SPDX-License-Identifier: GPL-3.0-or-later
#include "link_values.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "read_error.h"
#include "solvers/network_generator.h"
#include "solvers/random_source.h"
#include "text_fields.h"

namespace kestrane::import {

namespace {

// Produces the value text of each link, in the order of network.links, from an attribute, from the
// distance between its ends or from a seeded random draw. LinkValues picks the way by the choice's
// kind, and the helpers report data they cannot use through Unusable, naming the link or node. The
// code after those calls relies on Unusable not returning.
constexpr double kEarthRadiusKm = 6371.0088;

std::string LinkWords(const NumberedLink& link) {
  return "link " + std::to_string(link.a) + "–" + std::to_string(link.b) + " (" +
         Quoted(link.source->from) + "–" + Quoted(link.source->to) + ")";
}

std::string AttributeValueText(const NumberedLink& link, const std::string& name) {
  const auto found = link.source->attributes.find(name);
  if (found == link.source->attributes.end())
    Unusable(LinkWords(link) + " has no " + Quoted(name) + "; --value needs it on every link");
  // Text such as "10G" has no number and is refused, as are infinities and NaN, so DecimalText
  // gets finite values from here.
  const std::optional<double> number = found->second.number;
  if (!number || !std::isfinite(*number))
    Unusable(LinkWords(link) + ": " + Quoted(name) + " is " + Quoted(found->second.text) +
             ", not a finite number");
  return DecimalText(*number);
}

std::string DistanceText(const NumberedNetwork& network, const NumberedLink& link) {
  // Node numbers start at 1 and the vector at 0, hence n - 1. Both ends are checked before their
  // coordinates are dereferenced below.
  for (int n : {link.a, link.b})
    if (!network.nodes[static_cast<std::size_t>(n - 1)]->geographic)
      Unusable("node " + Quoted(network.nodes[static_cast<std::size_t>(n - 1)]->id) +
               " has no latitude and longitude, which --value distance needs on every node");
  const double km = GreatCircleKm(*network.nodes[static_cast<std::size_t>(link.a - 1)]->geographic,
                                  *network.nodes[static_cast<std::size_t>(link.b - 1)]->geographic);
  // Two nodes at one place are still linked: a value of 0 reads as no link in the view.
  char text[64];
  std::snprintf(text, sizeof text, "%.3f", std::max(km, 0.001));
  return text;
}

}  // namespace

// Looks at all nodes, also those without links, and is true for an empty network.
bool EveryNodeIsPlaced(const NumberedNetwork& network) {
  for (const SourceNode* node : network.nodes)
    if (!node->geographic) return false;
  return true;
}

// Uses the haversine formula on degrees. One degree of longitude on the equator gives about
// 111.195 km. Longitudes 179 and -179 need no wrapping, since the squared sine is the same for 358
// and 2 degrees.
double GreatCircleKm(const Geographic& a, const Geographic& b) {
  constexpr double kRad = std::numbers::pi / 180.0;
  const double dLat = (b.latitude - a.latitude) * kRad, dLon = (b.longitude - a.longitude) * kRad;
  const double h = std::sin(dLat / 2) * std::sin(dLat / 2) +
                   std::cos(a.latitude * kRad) * std::cos(b.latitude * kRad) * std::sin(dLon / 2) *
                       std::sin(dLon / 2);
  // Rounding can lift the root just above 1 for opposite points, where asin would give NaN.
  return 2 * kEarthRadiusKm * std::asin(std::min(1.0, std::sqrt(h)));
}

std::string DecimalText(double value) {
  char text[400];
  // Writes the shortest digits that read back as the same double, without an exponent; 400
  // characters hold even the largest and smallest doubles.
  auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
  std::string out(text, result.ptr);
  const std::size_t point = out.find('.');
  if (point != std::string::npos && out.size() - point - 1 > 9) {
    // Limits the text to nine decimals: 0.30000000000000004 becomes 0.300000000 and, without its
    // trailing zeros, 0.3.
    std::snprintf(text, sizeof text, "%.9f", value);
    out = text;
    while (out.back() == '0') out.pop_back();
    if (out.back() == '.') out.pop_back();
  }
  // A tiny negative value such as -1e-10 has been cut down to "-0" by now.
  if (out == "-0") out = "0";
  return out;
}

const char* RangeName(solver::Range range) {
  switch (range) {
    case solver::Range::ZeroToOne: return "0to1";
    case solver::Range::OneToInfinity: return "1toinf";
    case solver::Range::ZeroToInfinity: return "0toinf";
  }
  return "";
}

// Compares with RangeName, so the spellings stand in one place; a new range must also join this
// list.
std::optional<solver::Range> RangeFromName(std::string_view name) {
  for (solver::Range r :
       {solver::Range::ZeroToOne, solver::Range::OneToInfinity, solver::Range::ZeroToInfinity})
    if (name == RangeName(r)) return r;
  return std::nullopt;
}

std::vector<std::string> LinkValues(const NumberedNetwork& network, const ValueChoice& choice) {
  std::vector<std::string> values;
  values.reserve(network.links.size());
  solver::RandomSource random(choice.seed);
  for (const NumberedLink& link : network.links) {
    switch (choice.kind) {
      case ValueChoice::Kind::Attribute:
        values.push_back(AttributeValueText(link, choice.attribute));
        break;
      case ValueChoice::Kind::Distance: values.push_back(DistanceText(network, link)); break;
      // One draw per link in link order, so the seed and the order of the links together decide
      // which link gets which value.
      case ValueChoice::Kind::Random:
        values.push_back(
            solver::gridValueText(choice.range, static_cast<int>(random.between(1, 1000))));
        break;
    }
  }
  return values;
}

}  // namespace kestrane::import
