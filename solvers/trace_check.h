// SPDX-License-Identifier: GPL-3.0-or-later
// Checks a search trace, whoever wrote it, against condition.dat and the graph, step by step and
// exactly: every relaxation goes over a real arc and carries the value of its tail's label over
// that arc, says rightly whether it betters the head's label (a tie may go either way), label
// setting settles each node once, in order of value, and never betters a settled label, the final
// labels are the best (no arc betters any of them) and form a tree from node 1, and a cycle is a
// real cycle, reachable and improving.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "formats/layout.h"

namespace kestrane::solver {

struct TraceCheckInput {
  std::string_view condition;  // condition.dat
  std::string_view graph;      // the graph file
  std::string graphName = formats::kGraphFile;
  std::string_view trace;
};

struct TraceCheck {
  bool correct = false;
  int line = 0;         // the first wrong line of the trace (its header is line 1), 0 for none
  std::string summary;  // what the trace is, or what is wrong on that line
  std::size_t events = 0;
};

// Throws InputError when condition.dat or the graph cannot describe a problem: then there is
// nothing to check the trace against.
TraceCheck checkTrace(const TraceCheckInput& in);

}  // namespace kestrane::solver
