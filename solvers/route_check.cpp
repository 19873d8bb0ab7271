// SPDX-License-Identifier: GPL-3.0-or-later
// The route checker's entry points: reads the three files, refuses what the solvers refuse, and
// hands the answer to the tree check or the cycle check (check_answer.h).
#include "solvers/route_check.h"

#include <functional>

#include "solvers/check_answer.h"
#include "solvers/condition_file.h"
#include "solvers/graph_file.h"
#include "solvers/input_error.h"
#include "solvers/route_file.h"
#include "solvers/text_file.h"

namespace kestrane::solver {

using namespace check;

namespace {

// Judges a route file against the problem it answers and reports the verdict with its faults. Both
// entry points, one for texts in memory and one for files, give checkAgainst a callback that loads
// the links. It settles refused input and error verdicts first, and only a valid problem with any
// other answer goes on to checkAnswer. The steps share one FaultList, and finish calls the answer
// correct exactly when that list has counted nothing.
RouteCheck finish(FaultList& faults, const std::string& answer);

// The answer's lines against the network: a cycle after "False", or a tree.
RouteCheck checkAnswer(Network& net, RouteIn& route, FaultList& faults, CancelPoint& cancel) {
  buildNetwork(net, cancel);
  std::vector<std::uint8_t> usable;
  findArcs(net, route.lines, usable, faults, cancel);
  Context context{net, route.lines, usable, faults, cancel};
  const bool saysFalse = route.verdict == kFalseVerdict;
  std::string answer;
  // "False" may head a cycle or a tree, so the lines themselves decide: of four nodes, 2 -> 3 -> 4
  // -> 2 is judged as a cycle, but 1 -> 2 -> 3 with node 4 apart as a tree. The tree check is told
  // of the "False" as well.
  if (saysFalse && claimsCycle(route.lines, usable, net.nodeCount)) {
    const Tree none;
    ValueEngine engine = makeEngine(net, none);
    answer = checkCycle(context, engine);
  } else {
    answer = checkTree(context, saysFalse);
  }
  return finish(faults, answer);
}

RouteCheck finish(FaultList& faults, const std::string& answer) {
  RouteCheck r;
  r.faultCount = faults.count();
  r.faults = faults.take();
  // Goes by the count, which covers all faults found, while the list keeps only the first few.
  r.correct = r.faultCount == 0;
  if (r.correct) {
    r.summary = "correct: " + answer;
  } else {
    const RouteFault& f = r.faults.front();
    r.summary =
        "wrong: " + std::to_string(r.faultCount) + (r.faultCount == 1 ? " fault" : " faults") +
        "; the first: " + (f.line > 0 ? "line " + std::to_string(f.line) + ", " : std::string()) +
        (f.node > 0 ? "node " + std::to_string(f.node) + ": " : std::string()) + f.detail;
  }
  return r;
}

}  // namespace

std::string_view faultKindName(FaultKind kind) {
  switch (kind) {
    case FaultKind::RefusedInput: return "refused-input";
    case FaultKind::ErrorForValidInput: return "error-for-valid-input";
    case FaultKind::BadLine: return "bad-line";
    case FaultKind::SourceListed: return "source-listed";
    case FaultKind::RepeatedNode: return "repeated-node";
    case FaultKind::NotAnArc: return "not-an-arc";
    case FaultKind::PredecessorCycle: return "predecessor-cycle";
    case FaultKind::Detached: return "detached";
    case FaultKind::UnreachableNode: return "unreachable-node";
    case FaultKind::MissingNode: return "missing-node";
    case FaultKind::WrongValue: return "wrong-value";
    case FaultKind::NotOptimal: return "not-optimal";
    case FaultKind::ImprovingCycle: return "improving-cycle";
    case FaultKind::MissingFalse: return "missing-false";
    case FaultKind::NeedlessFalse: return "needless-false";
    case FaultKind::NotACycle: return "not-a-cycle";
    case FaultKind::CycleUnreachable: return "cycle-unreachable";
    case FaultKind::CycleNotImproving: return "cycle-not-improving";
  }
  return "unknown";
}

namespace {

using LoadLinks = std::function<LinkTable(const Condition&)>;

// The check of route.dat against the problem in condition.dat and the links that `load` reads
// (throwing InputError where the solvers refuse them).
RouteCheck checkAgainst(std::string_view conditionText, const LoadLinks& load,
                        const std::string& graphName, std::string_view routeText,
                        const std::atomic<bool>* cancelFlag) {
  FaultList faults;
  CancelPoint cancel(cancelFlag);
  // Read outside the try: an InputError thrown here leaves the function instead of counting as a
  // refusal of the problem.
  RouteIn route = readRoute(routeText);
  Network net;
  std::string refusal;
  try {
    const Condition condition = parseCondition(conditionText);
    net.nodeCount = condition.nodeCount;
    net.problem = condition.problem;
    net.links = load(condition);
    // Counts the links loaded, not the number given in condition.dat. A fault is thrown so that it
    // joins the other refusals below: 2 links for 5 nodes end there.
    if (auto fault =
            linkCountFault(static_cast<std::int64_t>(net.links.size()), condition.nodeCount))
      throw InputError(graphName, 0,
                       *fault + "; the node count is that of " + std::string(kConditionFile));
  } catch (const InputError& e) {
    // This text is also the flag: while it is empty, the input counts as accepted.
    refusal = e.what();
  }
  const bool saysError = route.verdict == kErrorVerdict;
  if (!refusal.empty()) {
    if (!saysError)
      faults.add(FaultKind::RefusedInput, 0, 0,
                 "the solvers refuse this input (" + refusal + "), so the answer is \"" +
                     std::string(kErrorVerdict) + "\"");
    return finish(faults, "\"" + std::string(kErrorVerdict) + "\": " + refusal);
  }
  if (saysError) {
    faults.add(FaultKind::ErrorForValidInput, 0, 1,
               "the input is valid (" + std::to_string(net.nodeCount) + " nodes, " +
                   std::to_string(net.links.size()) + " links), yet route.dat says \"" +
                   std::string(kErrorVerdict) + "\"");
    // The answer text is used only when there is no fault, so none is given.
    return finish(faults, {});
  }
  return checkAnswer(net, route, faults, cancel);
}

}  // namespace

RouteCheck checkRoutes(const RouteCheckInput& in) {
  return checkAgainst(
      in.condition,
      [&](const Condition& c) {
        return parseGraph(in.graph, in.graphName, c.nodeCount, c.problem.op);
      },
      in.graphName, in.route, in.cancel);
}

RouteCheck checkRouteFiles(const std::filesystem::path& dir, const std::string& graphFile,
                           const std::atomic<bool>* cancel) {
  // Read before the try, so that a missing route.dat reaches the caller as an InputError and is
  // not taken for unreadable input.
  const std::string route = readTextFile(dir / kRouteFile, kRouteFile);
  std::string condition, unreadable;
  try {
    condition = readTextFile(dir / kConditionFile, kConditionFile);
    requireReadable(dir / graphFile, graphFile);
  } catch (const InputError& e) {
    unreadable = e.what();
  }
  if (!unreadable.empty()) {
    // Unreadable input counts as refused, so the error verdict is the one answer that can be
    // judged without it. It is right, and the empty fault list below makes finish say so.
    if (readRoute(route).verdict != kErrorVerdict)
      throw InputError(kRouteFile, 0, "cannot be checked: " + unreadable);
    FaultList none;
    return finish(none, "\"" + std::string(kErrorVerdict) + "\": " + unreadable);
  }
  // The graph is read a block of lines at a time into the link table, as qos reads it, so that
  // its text is never held whole.
  return checkAgainst(
      condition,
      [&](const Condition& c) {
        return readGraphFile(dir / graphFile, graphFile, c.nodeCount, c.problem.op);
      },
      graphFile, route, cancel);
}

}  // namespace kestrane::solver
