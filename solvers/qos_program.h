// SPDX-License-Identifier: GPL-3.0-or-later
// The qos program: reads condition.dat, generates graph.dat (no argument) or reads the graph file
// named by its one argument, and writes route.dat, the best-path tree from node 1 or a verdict.
// Exit status 0 when route.dat holds a result ("False" included), 2 after "node & path error",
// and 2 without touching any file when the graph file named is one of the files the programs
// write or read as their own, or when another run holds the folder's lock.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "solvers/folder_lock.h"
#include "solvers/trace_options.h"

namespace kestrane::solver {

struct QosEnvironment {
  std::filesystem::path directory = ".";      // where the data files are
  std::optional<std::string> seedText;        // QOS_SEED, when set
  std::function<std::uint64_t()> systemSeed;  // used when it is not
  std::function<void()> graphWritten;         // told when a generated graph.dat is in place
  std::chrono::milliseconds lockWait = kFolderLockWait;  // for another run in the folder to end
};

// With a trace request (--trace FILE), the search's trace is written to FILE as well.
int runQos(const std::vector<std::string>& args, const QosEnvironment& env, std::ostream& err,
           const TraceRequest& trace = {});

// A seed given as text: decimal digits only, at most 2^64 - 1.
std::optional<std::uint64_t> parseSeed(const std::string& text);

}  // namespace kestrane::solver
