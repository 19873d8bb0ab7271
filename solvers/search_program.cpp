// SPDX-License-Identifier: GPL-3.0-or-later
#include "solvers/search_program.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "formats/whole_file.h"
#include "solvers/branch_search.h"
#include "solvers/condition_file.h"
#include "solvers/folder_lock.h"
#include "solvers/input_error.h"
#include "solvers/route_file.h"
#include "solvers/text_file.h"
#include "solvers/trace_branch.h"

namespace kestrane::solver {

namespace {

// Carries an exit status and its message out of parseTarget and findPath to runSearch, which
// prints the message and returns the status: 1 when the node has no best path, 2 when the
// arguments or files give no answer. It doesn't derive from std::exception, so it needs its own
// catch clause.
struct Failure {
  int status;
  std::string message;
};

// condition.dat gives the node count in four columns.
constexpr int kMostNodes = 9999;

int parseTarget(const std::vector<std::string>& args) {
  if (args.size() != 1)
    throw Failure{2, "expects one argument, the number of the target node (search N)"};
  const std::string& text = args[0];
  const bool digits = !text.empty() && std::all_of(text.begin(), text.end(),
                                                   [](char c) { return c >= '0' && c <= '9'; });
  if (!digits)
    throw Failure{2, quotedField(text) + " is not a node number: a whole number from 1 up"};
  // Leading zeros are accepted: "0042" gives lead 2 and the number 42. For "000" the search finds
  // nothing and returns npos, which min turns into the size 3, so the next test rejects it as
  // zero.
  const std::size_t lead = std::min(text.find_first_not_of('0'), text.size());
  if (lead == text.size())
    throw Failure{2, quotedField(text) + " is not a node number: the nodes are numbered from 1"};
  // The length is tested first, so std::stoi sees at most four digits. A longer number could make
  // it throw std::out_of_range, a logic_error that no handler in runSearch catches.
  if (text.size() - lead > 4 || std::stoi(text.substr(lead)) > kMostNodes)
    throw Failure{2, quotedField(text) + " is not a node number: none is above " +
                         std::to_string(kMostNodes) + ", the most nodes a problem can have"};
  return std::stoi(text.substr(lead));
}

// The node count of the current problem, when condition.dat tells it.
std::optional<int> knownNodeCount(const std::filesystem::path& directory) {
  try {
    return parseCondition(readTextFile(directory / kConditionFile, kConditionFile)).nodeCount;
  } catch (const InputError&) {
    // Without a count, findPath skips its upper bound check and the target is judged by route.dat
    // alone.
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
  // Stored before the two throws below, because runSearch also writes the trace when the status is
  // 1.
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
    // A line that has kept its line feed is copied as it stands; one without, such as an
    // unterminated last line, gets its own ending so that the next can't run into it.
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
              std::ostream& err, std::chrono::milliseconds lockWait, const TraceRequest& trace) {
  const std::filesystem::path pathFile = directory / kPathFile;
  std::optional<FolderLock> lock;
  try {
    if (trace.path)
      refuseTraceOverOwnFile(
          directory, *trace.path,
          {kRouteFile, kPathFile, kConditionFile, std::string(kConditionFile) + ".lock"});
    // Built in place inside the try, so that a failure is caught here while the lock itself lives
    // until runSearch returns, past the last file operation.
    lock.emplace(directory, lockWait);
  } catch (const std::runtime_error& e) {  // nothing has been touched, nor may be
    err << "search: " << e.what() << "\n";
    return 2;
  }
  int status = 0;
  std::string out;
  BranchWalk walk;
  try {
    formats::RemoveStaleTemporaries(pathFile);
    // Thrown only now, under the lock, so that a bad trace request still replaces path.dat with an
    // empty one.
    if (!trace.fault.empty()) throw Failure{2, trace.fault};
    if (trace.path) prepareTraceFile(directory / *trace.path);
    // When this throws, out stays empty, and that is what path.dat receives below.
    out = findPath(args, directory, trace.path ? &walk : nullptr);
  } catch (const Failure& f) {
    err << "search: " << f.message << "\n";
    status = f.status;
  } catch (const std::runtime_error& e) {  // the trace's name is no regular file's
    err << "search: " << e.what() << "\n";
    status = 2;
  }
  try {
    // Status 2 writes no trace, since the walk may not have been filled. If the trace can't be
    // written, path.dat isn't either: control goes to the removal below and the exit status
    // becomes 2, even after a branch was found.
    if (trace.path && status != 2) writeBranchTrace(directory, *trace.path, walk);
    formats::WriteFileAtomically(pathFile, out);
    return status;
  } catch (const std::runtime_error& e) {
    err << "search: " << e.what() << "\n";
  }
  // No earlier answer may stay in place of this one.
  try {
    if (removeFile(pathFile)) err << "search: the earlier path.dat is removed\n";
  } catch (const std::runtime_error& e) {
    err << "search: " << e.what() << "\n";
  }
  return 2;
}

}  // namespace kestrane::solver
