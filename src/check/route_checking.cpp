// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/route_checking.h"

#include "formats/layout.h"
#include "platform/framework/env.h"
#include "platform/framework/process.h"
#include "platform/framework/translation.h"
#include "platform/os/byte_names.h"
#include "res/program_settings.h"

namespace check {

// Checks a run's routes and shows the result in the message pane, the report window and the
// highlight. A check begins with Start, called directly or when a suitable run ends; its task
// calls CheckFolder and hands back a function that passes the outcome to Finish. Finish stores it
// as the last report, on which choosing a row and testing for staleness then work.
RouteChecking::RouteChecking(platform::Env& env, QWidget* windowParent, FaultHighlight highlight)
    : env_(env), highlight_(std::move(highlight)), window_(windowParent) {
  subscription_ = platform::SubscribeProgramEnded(env_, [this](const platform::LaunchRecord& run) {
    if (!afterRuns_) return;
    if (const std::optional<QString> graph = GraphFileOfRun(run))
      Start(platform::NameFromBytes(run.cwdBytes), *graph, false);
  });
}

// The subscribed function holds this object's pointer, so it must be removed before the object
// goes.
RouteChecking::~RouteChecking() { platform::UnsubscribeProgramEnded(env_, subscription_); }

std::optional<QString> RouteChecking::GraphFileOfRun(const platform::LaunchRecord& run) {
  if (run.program != QLatin1String(res::kQosProgram.name)) return std::nullopt;
  // A run that was ended, or never ran, left no answer of its own to check.
  if (!run.started || !run.finished || run.signal != 0 || run.endedByLater) return std::nullopt;
  // The first argument names the graph file, otherwise the default name holds. A relative name
  // fits because the run's working directory is passed to Start as the folder.
  return run.args.isEmpty() ? QString(formats::kGraphFile) : run.args.front();
}

void RouteChecking::Start(const QString& folder, const QString& graphFile, bool openReport) {
  task_.Start([this, folder, graphFile,
               openReport](const std::atomic<bool>& cancelled) -> std::function<void()> {
    try {
      CheckOutcome outcome = CheckFolder(folder, graphFile, &cancelled);
      // The task itself touches no member state; storing and showing are left to this returned
      // function.
      return [this, outcome = std::move(outcome), openReport]() mutable {
        Finish(std::move(outcome), openReport);
      };
    } catch (const kestrane::solver::CheckCancelled&) {
      // An empty function: a cancelled check leaves the previous report in place.
      return {};
    } catch (const std::exception& e) {  // out of memory and the like: told, never a crash
      CheckOutcome failed{folder, graphFile, false, QString::fromStdString(e.what()), {}, {}};
      return [this, failed = std::move(failed), openReport]() mutable {
        Finish(std::move(failed), openReport);
      };
    }
  });
}

void RouteChecking::Finish(CheckOutcome outcome, bool openReport) {
  // Stored before ChooseFault and the window use it; both work on the last report.
  last_ = std::move(outcome);
  stale_ = false;
  ChooseFault(-1);
  env_.ShowInMessagePane(PaneText(*last_));
  window_.Fill({ReportTitle(false), SummaryText(*last_), FaultHeaders(),
                FaultRows(*last_, highlight_.nodeText)},
               [this](int row) { ChooseFault(row); });
  // Under a virtual clock the window is filled but not opened.
  if (openReport && !env_.VirtualClock()) window_.Show();
}

// Only answers the question; Refresh also records the change and updates the window.
bool RouteChecking::Stale() const { return last_ && (stale_ || FilesChangedSince(*last_)); }

bool RouteChecking::Refresh() {
  if (!last_ || stale_ || !FilesChangedSince(*last_)) return stale_;
  // The files changed under the report: it stays readable, says that it is out of date, and
  // nothing of it is drawn on a network it no longer describes.
  stale_ = true;
  window_.SetTitle(ReportTitle(true));
  // Calls Refresh again for a checked report. Because stale_ is already true, that inner call
  // returns at once; set later, the two would call each other without end.
  ChooseFault(-1);
  return true;
}

int RouteChecking::FaultRowCount() const {
  return last_ && last_->checked ? static_cast<int>(last_->report.faults.size()) : 0;
}

// With three faults, 2 is highlighted and gives true, 3 clears the highlight and gives false, and
// -1 clears it and gives true, as a deliberate deselection. A stale report refuses every row.
bool RouteChecking::ChooseFault(int index) {
  const bool valid = last_ && last_->checked && !Refresh() && index >= 0 && index < FaultRowCount();
  if (!valid) {
    chosen_ = -1;
    if (highlight_.clear) highlight_.clear();
    return index == -1;
  }
  chosen_ = index;
  const kestrane::solver::RouteFault& f = last_->report.faults[static_cast<std::size_t>(index)];
  if (highlight_.show) highlight_.show(f.node, f.betterPath.nodes);
  return true;
}

QString ReportTitle(bool stale) {
  return stale ? platform::Tr("経路の検査（古い結果：検査したファイルが変わりました）")
               : platform::Tr("経路の検査");
}

}  // namespace check
