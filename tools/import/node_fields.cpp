// SPDX-License-Identifier: GPL-3.0-or-later
#include "node_fields.h"

#include <cmath>
#include <initializer_list>
#include <optional>

#include "read_error.h"
#include "text_fields.h"

namespace kestrane::import {

namespace {

struct NamedValue {
  std::string name;  // as the file spells it, for the message
  const AttributeValue* value = nullptr;
};

// The first attribute whose lower-case name is one of `names`, in the order of `names`.
NamedValue Find(const std::map<std::string, AttributeValue>& attributes,
                std::initializer_list<const char*> names) {
  for (const char* wanted : names)
    for (const auto& [name, value] : attributes)
      if (Lowercase(name) == wanted) return {name, &value};
  return {};
}

std::string NodeName(const SourceNode& node) { return "node " + Quoted(node.id); }

double Coordinate(const SourceNode& node, const NamedValue& field, double limit) {
  const std::optional<double> number = field.value->number;
  if (!number || !std::isfinite(*number))
    Unreadable(NodeName(node) + ": " + field.name + " " + Quoted(field.value->text) +
               " is not a finite number");
  if (std::fabs(*number) > limit)
    Unreadable(NodeName(node) + ": " + field.name + " " + Quoted(field.value->text) +
               " lies beyond ±" + std::to_string(static_cast<int>(limit)) + " degrees");
  return *number;
}

// Both of a pair, or neither; half a pair is a fault.
std::optional<std::pair<double, double>> Pair(const SourceNode& node, const NamedValue& first,
                                              const NamedValue& second, double firstLimit,
                                              double secondLimit) {
  if (!first.value && !second.value) return std::nullopt;
  if (!first.value || !second.value)
    Unreadable(NodeName(node) + " has " + (first.value ? first.name : second.name) +
               " without its other coordinate");
  return std::pair{Coordinate(node, first, firstLimit), Coordinate(node, second, secondLimit)};
}

}  // namespace

void FillNodeFields(const std::map<std::string, AttributeValue>& attributes, SourceNode& node) {
  NamedValue label = Find(attributes, {"label"});
  if (!label.value) label = Find(attributes, {"name"});
  if (label.value) {
    if (!IsValidUtf8(label.value->text))
      Unreadable(NodeName(node) + ": the label " + Quoted(label.value->text) + " is not UTF-8");
    node.label = label.value->text;
  }
  const auto geographic = Pair(node, Find(attributes, {"latitude", "lat"}),
                               Find(attributes, {"longitude", "lon", "lng"}), 90.0, 180.0);
  if (geographic) node.geographic = Geographic{geographic->first, geographic->second};
  constexpr double kAnyFinite = HUGE_VAL;
  const auto planar =
      Pair(node, Find(attributes, {"x"}), Find(attributes, {"y"}), kAnyFinite, kAnyFinite);
  if (planar) node.planar = Planar{planar->first, planar->second};
}

}  // namespace kestrane::import
