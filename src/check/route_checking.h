// SPDX-License-Identifier: GPL-3.0-or-later
// Checking the solver's answers from the window: after each run of the all-routes solver that
// this program started (when the user asked for that), and on request from the view's context
// menu. The check runs off the window's thread and a newer one cancels it; its verdict goes to
// the message pane, its report to a window whose chosen fault is shown on the view's layer.
#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "check/check_outcome.h"
#include "platform/framework/report_window.h"
#include "platform/os/background_task.h"

class QWidget;

namespace platform {
class Env;
struct LaunchRecord;
}  // namespace platform

namespace check {

// What the view shows for a chosen fault: its node ringed and the better path, if any, drawn;
// and how the report names a node (empty: by its number).
struct FaultHighlight {
  std::function<void(int node, const std::vector<int>& betterPath)> show;
  std::function<void()> clear;
  std::function<QString(int node)> nodeText;
};

class RouteChecking {
 public:
  // The report window is a child of `windowParent`, which must outlive this object.
  RouteChecking(platform::Env& env, QWidget* windowParent, FaultHighlight highlight);
  ~RouteChecking();
  RouteChecking(const RouteChecking&) = delete;
  RouteChecking& operator=(const RouteChecking&) = delete;

  // Off until the user turns it on: then every run of the all-routes solver started by this
  // program that ends is followed by a check of its folder's route.dat.
  void SetAfterRuns(bool on) { afterRuns_ = on; }
  bool AfterRuns() const { return afterRuns_; }

  // Checks route.dat in `folder` against the graph file in the background; with `openReport`
  // the report window opens with the result.
  void Start(const QString& folder, const QString& graphFile, bool openReport);
  bool Busy() const { return task_.Busy(); }
  bool WaitForIdle(int timeoutMs) { return task_.WaitForIdle(timeoutMs); }

  const std::optional<CheckOutcome>& Last() const { return last_; }
  // Highlights fault `index` of the last report (its node and better path); -1 clears.
  // False when there is no such fault, or the report is out of date.
  bool ChooseFault(int index);
  // The faults listed in the report, its rows.
  int FaultRowCount() const;
  // Whether the files the last report checked changed since; it then says so in its title and
  // its highlight is taken away (Refresh does both, and returns whether it is out of date).
  bool Stale() const;
  bool Refresh();
  int ChosenFault() const { return chosen_; }
  platform::ReportWindow& Window() { return window_; }

  // What the solver's end means for a check: whether it is one to follow, and with which file.
  static std::optional<QString> GraphFileOfRun(const platform::LaunchRecord& run);

 private:
  void Finish(CheckOutcome outcome, bool openReport);

  platform::Env& env_;
  FaultHighlight highlight_;
  platform::BackgroundTask task_;
  platform::ReportWindow window_;
  std::optional<CheckOutcome> last_;
  int chosen_ = -1;
  bool stale_ = false;  // the title and the highlight already say so
  bool afterRuns_ = false;
  int subscription_ = 0;
};

// The report window's title, for a report that is current or out of date.
QString ReportTitle(bool stale);

}  // namespace check
