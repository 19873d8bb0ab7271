// SPDX-License-Identifier: GPL-3.0-or-later
// The two files an import writes: the graph file, one fixed-column line a link as the solvers
// write theirs ("%4d  %7d  %s\r\n"), and the nodes file beside it, JSON that maps each node
// number to the file's id, label and coordinates and says where each link's value came from.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "link_values.h"
#include "network_build.h"

namespace kestrane::import {

std::string GraphFileText(const NumberedNetwork& network, const std::vector<std::string>& values);

struct NodesFileHead {
  std::string input;   // the imported file's name
  std::string format;  // graphml, gml, dimacs, csv
  std::string graph;   // the graph file's name
};

std::string NodesFileText(const NodesFileHead& head, const NumberedNetwork& network,
                          const ValueChoice& choice, const std::vector<std::string>& values);

// `text` as a JSON string, quotes included; bytes that are not UTF-8 become U+FFFD.
std::string JsonString(std::string_view text);

}  // namespace kestrane::import
