// SPDX-License-Identifier: GPL-3.0-or-later
// Work off the window's thread: a function runs on a thread of its own pool and hands back what
// is to be done with its result, which then runs on the window's thread. Starting again cancels
// the work before: its flag is set and whatever it hands back is dropped, so only the newest
// result ever arrives.
#pragma once

#include <QObject>
#include <QThreadPool>
#include <atomic>
#include <functional>
#include <memory>

namespace platform {

class BackgroundTask {
 public:
  // Gets the flag that says the work has been cancelled; returns what to do on the window's thread.
  using Work = std::function<std::function<void()>(const std::atomic<bool>& cancelled)>;

  BackgroundTask();
  ~BackgroundTask();  // cancels the work and waits for its thread
  BackgroundTask(const BackgroundTask&) = delete;
  BackgroundTask& operator=(const BackgroundTask&) = delete;

  void Start(Work work);
  void Cancel();
  // True from Start until the newest work's result has been handed over (or it was cancelled).
  bool Busy() const { return busy_; }
  // Waits for the newest work and hands its result over now; false when the time ran out.
  bool WaitForIdle(int timeoutMs);

 private:
  QThreadPool pool_;
  std::unique_ptr<QObject> receiver_;  // lives on the window's thread
  std::shared_ptr<std::atomic<bool>> cancelled_;
  unsigned generation_ = 0;
  bool busy_ = false;
};

}  // namespace platform
