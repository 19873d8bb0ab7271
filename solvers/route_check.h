// SPDX-License-Identifier: GPL-3.0-or-later
// Checks a solver's answer: given condition.dat, the graph file and route.dat, decides exactly
// (the inputs are decimals; no rounding decides anything) whether route.dat is the correct answer
// under the path algebra and arc rule of the solvers, and if not, where and why. A best-path tree
// passes when its lines are arcs leading back to node 1, it lists every reachable node once, each
// printed value is its branch's value to the printed precision, and no arc improves any node's
// value (a certificate of optimality). "False" passes with a reachable, exactly improving cycle,
// or with the tree of exactly the reachable nodes when some are not; "node & path error" when the
// input is refused.
#pragma once

#include <atomic>
#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "formats/layout.h"

namespace kestrane::solver {

enum class FaultKind {
  RefusedInput,        // an answer for an input the solvers refuse
  ErrorForValidInput,  // "node & path error" for an input that can be solved
  BadLine,             // node numbers outside 1 to the node count
  SourceListed,        // a line for node 1, the root
  RepeatedNode,
  NotAnArc,
  PredecessorCycle,  // the predecessors of a tree run round without reaching node 1
  Detached,          // a predecessor that has no line of its own
  UnreachableNode,   // listed, but no path from node 1 reaches it
  MissingNode,       // reachable, but not listed
  WrongValue,
  NotOptimal,      // an arc gives the node a better value (a better path comes with it)
  ImprovingCycle,  // a tree was given, but a reachable cycle improves paths
  MissingFalse,    // some nodes cannot be reached, and the file does not begin with "False"
  NeedlessFalse,   // "False" over a tree that reaches every node
  NotACycle,       // the lines after "False" form neither a tree nor one cycle
  CycleUnreachable,
  CycleNotImproving,
};

// The kind's name in reports and script dumps: "not-an-arc", "not-optimal", ...
std::string_view faultKindName(FaultKind kind);

// A path from node 1, with its value printed as route.dat prints values.
struct BetterPath {
  std::vector<int> nodes;
  std::string value;
};

struct RouteFault {
  FaultKind kind;
  int node = 0;  // the node the fault is about, 0 for none
  int line = 0;  // its line in route.dat (the "False" line is line 1), 0 for none
  std::string detail;
  BetterPath betterPath;  // for not-optimal nodes and improving cycles, else empty
};

struct RouteCheck {
  bool correct = false;
  std::string summary;             // one sentence: what the answer is, or its first fault
  std::vector<RouteFault> faults;  // the first few, in the order of the checks
  std::size_t faultCount = 0;      // all that were found
};

inline constexpr std::size_t kReportedFaults = 20;

struct RouteCheckInput {
  std::string_view condition;  // condition.dat
  std::string_view graph;      // the graph file
  std::string graphName = formats::kGraphFile;
  std::string_view route;                     // route.dat
  const std::atomic<bool>* cancel = nullptr;  // set: the check gives up with CheckCancelled
};

class CheckCancelled : public std::runtime_error {
 public:
  CheckCancelled() : std::runtime_error("the check was cancelled") {}
};

RouteCheck checkRoutes(const RouteCheckInput& in);

// Reads condition.dat and route.dat in `dir` and the graph file (relative to `dir`). Throws
// InputError when route.dat cannot be read, or when condition.dat or the graph file cannot be read
// and route.dat holds more than "node & path error" (then there is nothing to check it against).
RouteCheck checkRouteFiles(const std::filesystem::path& dir, const std::string& graphFile,
                           const std::atomic<bool>* cancel = nullptr);

}  // namespace kestrane::solver
