// SPDX-License-Identifier: GPL-3.0-or-later
// condition.dat: the node count, link count and problem class of the current run, one line of
// fixed columns ("0010 0015 1 1 2"). As in every reader of the file, the last line counts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "formats/layout.h"
#include "solvers/problem.h"

namespace kestrane::solver {

using formats::kConditionFile;

struct Condition {
  int nodeCount = 0;
  int linkCount = 0;
  Problem problem;
  int line = 0;  // the line the values came from, for messages
};

// Throws InputError when the line cannot describe a problem: no line, a node count below 1, or a
// code outside its table.
Condition parseCondition(std::string_view text);

// Why `links` simple links cannot join `nodes` nodes into one connected network, if they cannot.
std::optional<std::string> linkCountFault(std::int64_t links, int nodes);

}  // namespace kestrane::solver
