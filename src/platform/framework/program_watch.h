// SPDX-License-Identifier: GPL-3.0-or-later
// What watching the started programs keeps for one environment: who is told when a program
// starts or ends, the folder that gathers their standard error, and the desktop's timer that
// looks for ended programs. The environment owns it, so it lives and ends with the run.
#pragma once

#include <QByteArray>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>

namespace platform {

struct LaunchRecord;

class ProgramWatch {
 public:
  using Listener = std::function<void(const LaunchRecord&)>;

  ProgramWatch();
  ~ProgramWatch();
  ProgramWatch(const ProgramWatch&) = delete;
  ProgramWatch& operator=(const ProgramWatch&) = delete;

  // Returns an id for Forget; listeners are told in the order they came.
  int OnEnded(Listener fn) { return Add(ended_, std::move(fn)); }
  int OnStarted(Listener fn) { return Add(started_, std::move(fn)); }
  void Forget(int id);
  // Copies: a listener may come or go while it is told.
  std::map<int, Listener> Ended() const { return ended_; }
  std::map<int, Listener> Started() const { return started_; }

  // A new file in the folder that gathers the programs' standard error, made with the first;
  // empty when no folder could be made (the programs then write to ours directly).
  QByteArray NextErrorFile();

  // The desktop's timer, made on first use with `tick` as what it does, then started unless it
  // runs; and stopped.
  void RunTimer(int periodMs, const std::function<void()>& tick);
  void StopTimer();

 private:
  int Add(std::map<int, Listener>& to, Listener fn) {
    to[++lastId_] = std::move(fn);
    return lastId_;
  }

  std::map<int, Listener> ended_;
  std::map<int, Listener> started_;
  int lastId_ = 0;
  std::unique_ptr<QTemporaryDir> errorFolder_;
  int lastErrorFile_ = 0;
  std::unique_ptr<QTimer> timer_;
};

}  // namespace platform
