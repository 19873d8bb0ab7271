// SPDX-License-Identifier: GPL-3.0-or-later
#include "solvers/search_program.h"

#include <optional>
#include <stdexcept>

#include "formats/whole_file.h"
#include "solvers/branch_search.h"
#include "solvers/condition_file.h"
#include "solvers/input_error.h"
#include "solvers/route_file.h"
#include "solvers/text_file.h"
#include "solvers/trace_branch.h"

namespace kestrane::solver {

namespace {

struct Failure {
  int status;
  std::string message;
};

int parseTarget(const std::vector<std::string>& args) {
  if (args.size() != 1)
    throw Failure{2, "expects one argument, the number of the target node (search N)"};
  const std::string& text = args[0];
  bool digits = !text.empty() && text.size() <= 9;
  for (const char c : text) digits = digits && c >= '0' && c <= '9';
  if (!digits || std::stoi(text) < 1)
    throw Failure{2, quotedField(text) + " is not a node number of at least 1"};
  return std::stoi(text);
}

// The node count of the current problem, when condition.dat tells it.
std::optional<int> knownNodeCount(const std::filesystem::path& directory) {
  try {
    return parseCondition(readTextFile(directory / kConditionFile, kConditionFile)).nodeCount;
  } catch (const InputError&) {
    return std::nullopt;
  }
}

std::string findPath(const std::vector<std::string>& args, const std::filesystem::path& directory,
                     BranchWalk* walk) {
  const int target = parseTarget(args);
  if (const auto count = knownNodeCount(directory); count && target > *count)
    throw Failure{2, "node " + std::to_string(target) + " is above the node count " +
                         std::to_string(*count) + " of " + kConditionFile};
  std::string text;
  try {
    text = readTextFile(directory / kRouteFile, kRouteFile);
  } catch (const InputError& e) {
    throw Failure{2, std::string(e.what()) + "; run qos first"};
  }
  const RouteFile route = parseRouteFile(text);
  if (route.verdict == kErrorVerdict)
    throw Failure{2, std::string(kRouteFile) + " holds no routes: the solver reported \"" +
                         std::string(kErrorVerdict) + "\""};
  if (walk) walk->target = target;
  const Branch branch = findBranch(route, target, walk ? &walk->steps : nullptr);
  if (walk) walk->outcome = branch.outcome;
  if (branch.outcome == BranchOutcome::NotReached)
    throw Failure{1, "node " + std::to_string(target) + " cannot be reached from node 1 (" +
                         kRouteFile + " has no line leading to it)"};
  if (branch.outcome == BranchOutcome::RunsRoundCycle)
    throw Failure{1, "the way to node " + std::to_string(target) +
                         " runs round an improving cycle, so it has no best path"};
  std::string out;
  for (const std::string_view line : branch.lines) {
    out += line;
    if (line.empty() || line.back() != '\n') out += "\r\n";
  }
  return out;
}

// The trace goes in place before path.dat, so that a reader of path.dat finds it.
void writeBranchTrace(const std::filesystem::path& directory, const std::filesystem::path& name,
                      const BranchWalk& walk) {
  std::optional<Condition> c;
  try {
    c = parseCondition(readTextFile(directory / kConditionFile, kConditionFile));
  } catch (const InputError&) {  // search needs no condition.dat; the header then says null
  }
  formats::WriteFileAtomically(
      directory / name,
      branchTraceText(walk, c ? std::optional(c->problem) : std::nullopt, c ? c->nodeCount : 0));
}

}  // namespace

int runSearch(const std::vector<std::string>& args, const std::filesystem::path& directory,
              std::ostream& err, const TraceRequest& trace) {
  int status = 0;
  std::string out;
  try {
    formats::RemoveStaleTemporaries(directory / kPathFile);
    removeFile(directory / kPathFile);  // no earlier answer stays if this run cannot write
    if (trace.path) prepareTraceFile(directory / *trace.path);
  } catch (const std::runtime_error& e) {
    err << "search: " << e.what() << "\n";
    return 2;
  }
  BranchWalk walk;
  try {
    if (!trace.fault.empty()) throw Failure{2, trace.fault};
    out = findPath(args, directory, trace.path ? &walk : nullptr);
  } catch (const Failure& f) {
    err << "search: " << f.message << "\n";
    status = f.status;
  }
  try {
    if (trace.path && status != 2) writeBranchTrace(directory, *trace.path, walk);
    formats::WriteFileAtomically(directory / kPathFile, out);
  } catch (const std::runtime_error& e) {
    err << "search: " << e.what() << "\n";
    return 2;
  }
  return status;
}

}  // namespace kestrane::solver
