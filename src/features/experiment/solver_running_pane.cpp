// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/experiment/solver_running_pane.h"

#include <QFileInfo>

#include "platform/framework/env.h"
#include "platform/framework/process.h"
#include "platform/framework/translation.h"
#include "res/program_settings.h"

namespace experiment {
namespace {

// Shows in the message pane which solver is running and for how long. Program start and end
// notices add and remove entries in a list of runs, and a one-second timer rewrites the text while
// the list is not empty. The latest run still going is the one shown.
constexpr int kPaneSecondMs = 1000;

bool IsSolver(const platform::LaunchRecord& l) {
  return l.program == QLatin1String(res::kQosProgram.name) ||
         l.program == QLatin1String(res::kSearchProgram.name);
}

}  // namespace

QString RunningText(const QString& program, qint64 elapsedMs) {
  return platform::Tr("%1 を実行中… %2 秒").arg(program).arg(elapsedMs < 0 ? 0 : elapsedMs / 1000);
}

SolverRunningPane::SolverRunningPane(platform::Env& env) : env_(env) {
  timer_.setInterval(kPaneSecondMs);
  QObject::connect(&timer_, &QTimer::timeout, [this] { Show(); });
  startedSubscription_ = platform::SubscribeProgramStarted(
      env_, [this](const platform::LaunchRecord& l) { Started(l); });
  endedSubscription_ =
      platform::SubscribeProgramEnded(env_, [this](const platform::LaunchRecord& l) { Ended(l); });
}

// Both callbacks capture this object, so they must be gone before it is.
SolverRunningPane::~SolverRunningPane() {
  platform::UnsubscribeProgramStarted(env_, startedSubscription_);
  platform::UnsubscribeProgramEnded(env_, endedSubscription_);
}

QString SolverRunningPane::Text() const {
  if (running_.empty()) return {};
  const Run& latest = running_.back();
  // If the latest run ends first, the one started before it is shown again, with its own elapsed
  // time.
  return RunningText(latest.program, latest.since.elapsed());
}

std::vector<qint64> SolverRunningPane::RunningIds() const {
  std::vector<qint64> ids;
  for (const Run& r : running_) ids.push_back(r.pid);
  return ids;
}

void SolverRunningPane::Started(const platform::LaunchRecord& launch) {
  if (!IsSolver(launch)) return;
  Run run{launch.pid, QFileInfo(launch.resolved).fileName(), {}};
  // Without a resolved path there is no file name to show, so the name used for the launch stands
  // in.
  if (run.program.isEmpty()) run.program = launch.program;
  // Started before the run is copied into the list, so the stored copy carries the start time.
  run.since.start();
  running_.push_back(run);
  Show();
  // Under a virtual clock no timer runs, and the pane gets only the text shown at the start.
  if (!env_.VirtualClock()) timer_.start();
}

void SolverRunningPane::Ended(const platform::LaunchRecord& launch) {
  // Matched by process id, so the end of a program that is not a solver removes nothing, and two
  // runs of the same solver stay apart.
  std::erase_if(running_, [&](const Run& r) { return r.pid == launch.pid; });
  if (running_.empty()) timer_.stop();
}

void SolverRunningPane::Show() const {
  // With no run left the text is empty and the pane keeps whatever it shows.
  if (const QString text = Text(); !text.isEmpty()) env_.ShowInMessagePane(text);
}

}  // namespace experiment
