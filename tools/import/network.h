// SPDX-License-Identifier: GPL-3.0-or-later
// A network as a reader finds it in a file, before anything is dropped or numbered: the nodes in
// the file's order with their ids, labels and coordinates, and the links with the ends as the
// file names them and their attributes.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kestrane::import {

// The most nodes a graph file can number: node A has four columns.
inline constexpr std::size_t kMaxNodes = 9999;
// The most links read from a file.
inline constexpr std::size_t kMaxLinks = 2'000'000;
// The longest id, label or attribute value taken from a file.
inline constexpr std::size_t kMaxFieldBytes = 4096;
// The largest input file read.
inline constexpr std::size_t kMaxInputBytes = std::size_t{256} << 20;

struct Geographic {
  double latitude = 0.0;
  double longitude = 0.0;
};

struct Planar {
  double x = 0.0;
  double y = 0.0;
};

struct SourceNode {
  std::string id;
  std::string label;
  std::optional<Geographic> geographic;
  std::optional<Planar> planar;
};

// An attribute's value: its text as the file gives it, and its number when the text is one.
struct AttributeValue {
  std::string text;
  std::optional<double> number;
};

struct SourceLink {
  std::string from;  // the ends' ids, which may name no node of the file
  std::string to;
  std::string id;  // the link's own id, if the file gives one
  std::map<std::string, AttributeValue> attributes;
};

struct SourceNetwork {
  std::vector<SourceNode> nodes;
  std::vector<SourceLink> links;
};

}  // namespace kestrane::import
