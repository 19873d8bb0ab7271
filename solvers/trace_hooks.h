// SPDX-License-Identifier: GPL-3.0-or-later
// What the search kernels tell an observer of their run: a node settled (label setting), an arc
// relaxed, a round begun (label correcting). The kernels take the observer as a template
// parameter whose default, NoTrace, tells nothing: every call to it sits under `if constexpr
// (Observer::kTraces)`, so an untraced search compiles to the code it had before there were
// observers. SearchTracer (trace_search.h) writes what it is told as a trace.
#pragma once

#include <cstdint>

namespace kestrane::solver {

struct NoTrace {
  static constexpr bool kTraces = false;
  template <class Key>
  void settle(std::int32_t, const Key&, std::int32_t) {}
  template <class Key>
  void relax(std::int32_t, std::int32_t, const Key&, bool) {}
  void round(int) {}
};

}  // namespace kestrane::solver
