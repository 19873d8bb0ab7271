// SPDX-License-Identifier: GPL-3.0-or-later
// The route checker's two checks of an answer (see route_check.h): a best-path tree (or "False"
// with the tree of the nodes that have one), and "False" with an improving cycle. Each adds its
// faults to the context's list and returns what the answer is, in words.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "solvers/check_lines.h"
#include "solvers/check_network.h"
#include "solvers/check_values.h"

namespace kestrane::solver::check {

struct Context {
  Network& net;
  std::vector<LineIn>& lines;
  const std::vector<std::uint8_t>& usable;
  FaultList& faults;
  CancelPoint& cancel;
};

// A wrong-value fault when line l's printed value is not node's branch value (ofLink: its arc's
// link value, for the lines of a cycle).
void checkValueText(Context& c, const LineIn& l, bool ofLink, ValueEngine& engine, int node);

std::string checkTree(Context& c, bool saysFalse);
std::string checkCycle(Context& c, ValueEngine& engine);

}  // namespace kestrane::solver::check
