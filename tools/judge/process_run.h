// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a solver as the front end would: a program and its arguments (never a shell), in a given
// folder, in a process group of its own, with a time limit (the whole group is killed when it
// runs out) and a memory limit (setrlimit on its address space). Whatever the program leaves
// running in its group is killed when it ends.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace kestrane::judge {

struct RunLimits {
  double seconds = 10;            // wall-clock time
  std::uint64_t memoryBytes = 0;  // 0: no limit
};

struct RunResult {
  bool started = false;
  std::string startError;  // why the program could not be started
  bool exited = false;     // true: exitStatus; false: ended by `signal`
  int exitStatus = 0;
  int signal = 0;
  bool timedOut = false;  // killed at the wall-clock limit, or by the processor-time limit
  double seconds = 0;     // wall-clock
  long peakKb = 0;        // the largest resident set of the program (or a waited-for child)
  std::string output;     // the last few kilobytes of its standard output and error
};

// The process groups of the programs running now, so that an interrupted judge can end them all:
// they are groups of their own, which the terminal's Ctrl-C does not reach.
class ProcessGroups {
 public:
  // False when the groups are being ended; the caller then ends its own group at once.
  bool add(pid_t group);
  void remove(pid_t group);
  // Kills every group there is and every one added from now on.
  void endAll();
  bool ending() const;

 private:
  mutable std::mutex m_mutex;
  std::set<pid_t> m_groups;
  bool m_ending = false;
};

// `program` is a path (made absolute by the caller); `args` follow it. With `groups`, the
// program's group is on it while it runs; `started` hears its pid once it runs.
RunResult runProgram(const std::string& program, const std::vector<std::string>& args,
                     const std::filesystem::path& folder, const RunLimits& limits,
                     ProcessGroups* groups = nullptr,
                     const std::function<void(pid_t)>& started = {});

// Whether the run's output says that memory ran out (std::bad_alloc, ENOMEM, MemoryError, ...).
bool saysOutOfMemory(const std::string& output);

}  // namespace kestrane::judge
