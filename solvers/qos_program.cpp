// SPDX-License-Identifier: GPL-3.0-or-later
#include "solvers/qos_program.h"

#include <optional>
#include <stdexcept>

#include "formats/whole_file.h"
#include "solvers/condition_file.h"
#include "solvers/graph_file.h"
#include "solvers/input_error.h"
#include "solvers/network_generator.h"
#include "solvers/path_algebra.h"
#include "solvers/random_source.h"
#include "solvers/route_file.h"
#include "solvers/route_solver.h"
#include "solvers/text_file.h"
#include "solvers/trace_search.h"

namespace kestrane::solver {

namespace {

// Seed text that does not parse is an error and not a reason to fall back on the system seed,
// since the user would then get another network than the one asked for. systemSeed must be set
// whenever the text is absent or empty.
std::uint64_t chooseSeed(const QosEnvironment& env) {
  if (!env.seedText || env.seedText->empty())  // QOS_SEED= with nothing after it names no seed
    return env.systemSeed();
  const auto seed = parseSeed(*env.seedText);
  if (!seed)
    throw InputError(
        "QOS_SEED", 0,
        quotedField(*env.seedText) + " is not a whole number from 0 to 18446744073709551615");
  return *seed;
}

GeneratedNetwork makeNetwork(const Condition& c, const QosEnvironment& env, std::ostream& err) {
  if (auto fault = linkCountFault(c.linkCount, c.nodeCount))
    throw InputError(kConditionFile, c.line, *fault);
  const std::uint64_t seed = chooseSeed(env);
  err << "qos: seed " << seed << " (QOS_SEED=" << seed << " makes the same network again)\n";
  RandomSource random(seed);
  return generateNetwork(c.nodeCount, c.linkCount, c.problem.range, random);
}

// Counts the links actually read. The link count of the condition line plays no part here.
LinkTable readNetwork(const Condition& c, const std::string& name, const QosEnvironment& env) {
  LinkTable links = readGraphFile(env.directory / name, name, c.nodeCount, c.problem.op);
  if (auto fault = linkCountFault(static_cast<std::int64_t>(links.size()), c.nodeCount))
    throw InputError(name, 0,
                     *fault + "; the node count is that of " + std::string(kConditionFile));
  return links;
}

void tellVerdict(const RouteResult& r, std::ostream& err) {
  if (r.verdict == Verdict::Unreachable)
    err << "qos: False: some nodes cannot be reached from node 1; route.dat holds the tree of the others\n";
  else if (r.verdict == Verdict::ImprovingCycle)
    err << "qos: False: a cycle reachable from node 1 makes every path through it better each time round, "
           "so there is no best path; route.dat lists its "
        << r.lineCount << " arcs\n";
}

// With --trace, the trace is in place before route.dat, so that a reader of route.dat finds it:
// staged in `files` when they land together, else written at once.
RouteResult solveAndTrace(const Condition& c, const LinkTable& links, const QosEnvironment& env,
                          const TraceRequest& request, formats::WriteTogether* files = nullptr) {
  const PathAlgebra algebra(c.problem.op, c.problem.objective);
  if (!request.path) return solveRoutes(c.nodeCount, links, algebra);
  TraceWriter trace("qos", c.problem, c.nodeCount);
  RouteResult result = solveRoutes(c.nodeCount, links, algebra, trace);
  if (files)
    files->Stage(env.directory / *request.path, trace.text());
  else
    formats::WriteFileAtomically(env.directory / *request.path, trace.text());
  return result;
}

// Renames what is staged of a generated run, graph.dat first. The old route.dat answers the old
// graph: it goes just before the new graph comes, so that a run killed between the renames leaves
// no answer rather than the wrong one.
void placeStaged(formats::WriteTogether& files, const QosEnvironment& env) {
  files.Sync();
  removeFile(env.directory / kRouteFile);
  files.ReplaceNext();
  if (env.graphWritten) env.graphWritten();
  while (files.ReplaceNext()) {
  }
  files.SyncFolders();
}

// A generated network and its answer land together: graph.dat, the trace and route.dat are all
// written and flushed before the first rename, and the folder is flushed once after the last. A
// run that fails after the network is made still leaves the network in graph.dat, as the network
// the verdict speaks of.
RouteResult solveGenerated(const Condition& c, const QosEnvironment& env, std::ostream& err,
                           const TraceRequest& trace) {
  GeneratedNetwork net = makeNetwork(c, env, err);
  formats::WriteTogether files;
  files.Stage(env.directory / kGraphFile, net.text);
  std::string().swap(net.text);  // in the temporary now: its pages go before route.dat's come
  RouteResult result;
  try {
    result = solveAndTrace(c, net.links, env, trace, &files);
    files.Stage(env.directory / kRouteFile, result.text);
  } catch (const std::exception&) {
    try {
      placeStaged(files, env);
    } catch (const std::runtime_error& e) {
      err << "qos: " << e.what() << "\n";
    }
    throw;
  }
  placeStaged(files, env);
  return result;
}

// The files that the programs write (route.dat, path.dat and the lock), or that hold the problem
// (condition.dat), are no graph file: read as one, a run would replace it with its answer.
void refuseOwnFile(const std::filesystem::path& directory, const std::string& graphFile) {
  struct Own {
    std::string name;
    const char* role;
  };
  const Own own[] = {
      {kRouteFile, "the file qos writes its answer to"},
      {kPathFile, "the file search writes its answer to"},
      {kConditionFile, "the problem qos reads"},
      {std::string(kConditionFile) + ".lock", "the lock of the experiment in this folder"},
  };
  for (const Own& o : own)
    if (sameFile(directory / graphFile, directory / o.name))
      throw std::runtime_error(quotedField(graphFile) + " is " + o.role +
                               ", so it cannot be the graph file; nothing was changed");
}

// Whatever went wrong, the front end must not go on showing the routes of an earlier run: the
// verdict replaces them; where even that cannot be written (a full disk), they are removed, and
// the verdict is tried again in the room they leave.
void writeErrorRoute(const std::filesystem::path& routePath, std::ostream& err) {
  for (bool removed = false;; removed = true) {
    try {
      formats::WriteFileAtomically(routePath, formatErrorRoute());
      err << "qos: route.dat says \"" << kErrorVerdict << "\"\n";
      return;
    } catch (const std::runtime_error& e) {
      err << "qos: " << e.what() << "\n";
    }
    try {
      if (removed || !removeFile(routePath)) return;
      err << "qos: the earlier route.dat is removed\n";
    } catch (const std::runtime_error& e) {
      err << "qos: " << e.what() << "\n";
      return;
    }
  }
}

}  // namespace

std::optional<std::uint64_t> parseSeed(const std::string& text) {
  // The largest seed has 20 digits. Leading zeros count towards this limit too.
  if (text.empty() || text.size() > 20) return std::nullopt;
  std::uint64_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    const std::uint64_t digit = static_cast<std::uint64_t>(c - '0');
    // Tests before multiplying, as unsigned overflow would wrap silently. With 1844674407370955161
    // read so far, a final 5 gives exactly the maximum and passes, while for a final 6 the limit
    // drops to 1844674407370955160 and the text is refused.
    if (value > (UINT64_MAX - digit) / 10) return std::nullopt;
    value = value * 10 + digit;
  }
  return value;
}

int runQos(const std::vector<std::string>& args, const QosEnvironment& env, std::ostream& err,
           const TraceRequest& trace) {
  const std::filesystem::path routePath = env.directory / kRouteFile;
  std::optional<FolderLock> lock;
  try {
    if (args.size() == 1) refuseOwnFile(env.directory, args[0]);
    if (trace.path) {
      std::vector<std::string> own = {kRouteFile, kPathFile, kConditionFile, kGraphFile,
                                      std::string(kConditionFile) + ".lock"};
      own.insert(own.end(), args.begin(), args.end());
      refuseTraceOverOwnFile(env.directory, *trace.path, own);
    }
    lock.emplace(env.directory, env.lockWait);
  } catch (const std::runtime_error& e) {  // nothing has been touched, nor may be
    err << "qos: " << e.what() << "\n";
    return 2;
  }
  try {
    // Killed runs leave their temporary files.
    formats::RemoveStaleTemporaries(routePath);
    formats::RemoveStaleTemporaries(env.directory / kGraphFile);
    if (!trace.fault.empty()) throw InputError("qos", 0, trace.fault);
    if (trace.path) prepareTraceFile(env.directory / *trace.path);
    if (args.size() > 1)
      throw std::runtime_error("takes at most one argument, the name of a graph file, but got " +
                               std::to_string(args.size()));
    const Condition c =
        parseCondition(readTextFile(env.directory / kConditionFile, kConditionFile));
    if (args.empty()) {
      tellVerdict(solveGenerated(c, env, err, trace), err);
      return 0;
    }
    const RouteResult result = solveAndTrace(c, readNetwork(c, args[0], env), env, trace);
    formats::WriteFileAtomically(routePath, result.text);
    tellVerdict(result, err);
    return 0;
  } catch (const std::runtime_error& e) {
    err << "qos: " << e.what() << "\n";
  } catch (
      const std::logic_error& e) {  // InternalError and the like: a fault of ours, told as such
    err << "qos: " << e.what() << "\n";
  }
  writeErrorRoute(routePath, err);
  return 2;
}

}  // namespace kestrane::solver
