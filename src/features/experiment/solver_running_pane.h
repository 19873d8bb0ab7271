// SPDX-License-Identifier: GPL-3.0-or-later
// The message pane while a solver the window started runs: its name and how long it has run,
// once a second ("qos を実行中… 3 秒"). The clock runs only while a solver runs, so an idle
// window wakes for nothing; under a virtual clock (script mode, tests) the pane shows the
// start and the clock never runs. How the run ended is left to the pane's own report.
#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QTimer>
#include <vector>

namespace platform {
class Env;
struct LaunchRecord;
}  // namespace platform

namespace experiment {

QString RunningText(const QString& program, qint64 elapsedMs);

class SolverRunningPane {
 public:
  explicit SolverRunningPane(platform::Env& env);
  ~SolverRunningPane();
  SolverRunningPane(const SolverRunningPane&) = delete;
  SolverRunningPane& operator=(const SolverRunningPane&) = delete;

  bool ClockRunning() const { return timer_.isActive(); }
  // The latest solver still running, as the pane shows it; empty when none runs.
  QString Text() const;
  // The process ids of the solvers still running, the latest last.
  std::vector<qint64> RunningIds() const;

 private:
  struct Run {
    qint64 pid;
    QString program;
    QElapsedTimer since;
  };
  void Started(const platform::LaunchRecord& launch);
  void Ended(const platform::LaunchRecord& launch);
  void Show() const;

  platform::Env& env_;
  std::vector<Run> running_;
  QTimer timer_;
  int startedSubscription_ = 0;
  int endedSubscription_ = 0;
};

}  // namespace experiment
