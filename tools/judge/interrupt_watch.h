// SPDX-License-Identifier: GPL-3.0-or-later
// Ctrl-C, SIGTERM and SIGHUP while the judge runs: the solvers run in process groups of their
// own, which a terminal's Ctrl-C does not reach, so the judge ends them itself, then stops,
// removes its folders and exits, instead of dying and leaving them running.
#pragma once

#include <atomic>
#include <csignal>
#include <stdexcept>
#include <string>
#include <thread>

#include "process_run.h"

namespace kestrane::judge {

class Interrupted : public std::runtime_error {
 public:
  explicit Interrupted(int which)
      : std::runtime_error("interrupted by signal " + std::to_string(which)), signal(which) {}
  int signal;
};

class InterruptWatch {
 public:
  // Blocks the signals in this thread, and so in the threads it starts from now on, and waits for
  // them on a thread of its own.
  explicit InterruptWatch(ProcessGroups& groups);
  ~InterruptWatch();
  InterruptWatch(const InterruptWatch&) = delete;
  InterruptWatch& operator=(const InterruptWatch&) = delete;

  // Throws Interrupted once a signal came.
  void check() const;

 private:
  ProcessGroups& m_groups;
  sigset_t m_signals{}, m_before{};
  std::atomic<bool> m_done{false};
  std::atomic<int> m_signal{0};
  std::thread m_thread;
};

}  // namespace kestrane::judge
