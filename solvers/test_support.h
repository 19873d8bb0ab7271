// SPDX-License-Identifier: GPL-3.0-or-later
// Test helpers: a scratch directory per test, whole-file reads and writes, graph text from rows,
// and running the built programs as real processes.
#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "solvers/problem.h"
#include "solvers/random_source.h"
#include "solvers/route_solver.h"

namespace kestrane::solver::test {

// Every class of problem: 4 operators × 3 ranges × 2 objectives.
inline constexpr Operator kOperators[] = {Operator::Plus, Operator::Times, Operator::Minus,
                                          Operator::Divide};
inline constexpr Range kRanges[] = {Range::ZeroToOne, Range::OneToInfinity, Range::ZeroToInfinity};
inline constexpr Objective kObjectives[] = {Objective::Maximise, Objective::Minimise};

class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::filesystem::path& path() const { return m_path; }
  void write(const std::string& name, const std::string& content) const;
  std::string read(const std::string& name) const;  // "<missing>" when there is no such file
  std::vector<std::string> fileNames() const;

 private:
  std::filesystem::path m_path;
};

// A FIFO made at `path` and watched: if a reader still waits on it a second after the watch
// began, the watch opens it for writing and lets the reader go (to an empty file), so that a
// program that should have refused the FIFO fails its test instead of hanging it.
class WatchedFifo {
 public:
  explicit WatchedFifo(std::filesystem::path path);
  ~WatchedFifo();
  WatchedFifo(const WatchedFifo&) = delete;
  WatchedFifo& operator=(const WatchedFifo&) = delete;

 private:
  std::filesystem::path m_path;
  std::atomic<bool> m_done{false};
  std::thread m_watch;
};

struct GraphRow {
  int a;
  int b;
  const char* value;
};
// Lines of the shared layout, "%4d  %7d  %s\r\n".
std::string graphText(const std::vector<GraphRow>& rows);

// A file as a person might write it: a random simple graph of n nodes, possibly in pieces, links
// in random directions, values from the range's grid with the odd neutral value (and negatives for
// sums).
std::string handMadeGraph(RandomSource& random, int n, Range range, bool additive);

// For ten seeds in each of the 24 classes, two small graphs (2 to 9 nodes): one from the network
// generator, one made by hand. Each is handed to `visit` under traces naming its class and seed.
void forEachSeededSmallGraph(
    const std::function<void(int n, const std::string& graph, const Problem&)>& visit);

// condition.dat's line for a problem: "%04d %04d %d %d %d".
std::string conditionText(int nodes, int links, const Problem& problem);

// One line of a route result, taken apart by its fixed columns.
struct RouteLine {
  int nextHop = 0;
  int node = 0;
  std::string value;
};
// The route lines of a result, after its verdict line; a line off the layout is a test failure.
std::vector<RouteLine> routeLines(const RouteResult& result);

struct ProcessResult {
  int status = -1;  // exit status, or -1 when it did not exit normally
  std::string err;
  std::string out;  // standard output
};
// Runs build/<program> in `dir` with an argument list (no shell) and extra environment entries.
ProcessResult runProgram(const std::string& program, const std::vector<std::string>& args,
                         const std::filesystem::path& dir,
                         const std::vector<std::pair<std::string, std::string>>& env = {});

}  // namespace kestrane::solver::test
