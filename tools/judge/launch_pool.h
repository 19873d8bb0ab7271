// SPDX-License-Identifier: GPL-3.0-or-later
// Small single-threaded helper processes that start the solvers for the judge's threads. A
// fork of the many-threaded judge itself, one per problem, copies its page tables and
// write-protects its heap, so every thread then takes copy-on-write faults, each with a TLB
// shootdown across the judge's cores, until the child has exec'd: with 8 jobs half the judge's
// processor time went there. A helper is forked once, before any thread starts, and forks each
// solver from its own small memory, so that the solver's peak memory is still its own.
#pragma once

#include <sys/types.h>

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "process_run.h"

namespace kestrane::judge {

class LaunchPool {
 public:
  // Forks `count` helpers; call before the process starts threads of its own.
  explicit LaunchPool(unsigned count);
  ~LaunchPool();
  LaunchPool(const LaunchPool&) = delete;
  LaunchPool& operator=(const LaunchPool&) = delete;

  // runProgram, by a helper: waits for one to be free, so that no more than `count` programs
  // run at once; directly when every helper has failed.
  RunResult run(const std::string& program, const std::vector<std::string>& args,
                const std::filesystem::path& folder, const RunLimits& limits,
                ProcessGroups* groups);

 private:
  struct Helper {
    int socket = -1;  // the judge's end
    pid_t pid = -1;
  };
  Helper take();
  void giveBack(Helper helper);
  void lose();

  std::mutex m_mutex;
  std::condition_variable m_freed;
  std::vector<Helper> m_free;
  std::vector<Helper> m_all;
  std::size_t m_live = 0;  // helpers that have not failed
};

}  // namespace kestrane::judge
