// SPDX-License-Identifier: GPL-3.0-or-later
// Experiments one can reopen, reproduce and follow: a folder opened without running anything
// (its problem, routes, mode and saved layout), saved as kestrane-experiment.json, the solver
// run again on the same network with the seed it reported, the solver while it runs and its
// cancellation, a placement that follows each run when asked for, nodes dragged (or moved by a
// script line) where the user wants them, and the folders opened or saved lately. Without
// these actions the program reads and writes exactly the files it always did.
#pragma once

#include <QJsonObject>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <optional>

#include "features/experiment/experiment_restore.h"
#include "features/experiment/experiment_session.h"
#include "features/experiment/solver_running_pane.h"
#include "view/view_hooks.h"

class AppContext;
class CTarvikView;

namespace platform {
struct LaunchRecord;
}

namespace features {

class RouteReading;

class Experiments : public ViewHooks {
 public:
  Experiments(CTarvikView& view, AppContext& context, RouteReading& reading);
  ~Experiments() override;
  Experiments(const Experiments&) = delete;
  Experiments& operator=(const Experiments&) = delete;

  // Makes the folder the current one and restores its experiment; false, with the reason in
  // the message pane and the current experiment as it was, when that cannot be done.
  bool Open(const QString& folder);
  void OpenWithPicker();
  // A folder of the recent list: one that is gone is dropped from the list instead.
  bool OpenRecent(const QString& folder);
  // Writes kestrane-experiment.json in the current folder; false with the reason in the pane.
  bool Save();
  // qos again on the network of the latest run: with its seed for a generated network, on the
  // same file for a picked one. False, with the reason in the pane, when neither is known.
  bool RerunSame();
  bool CanRerun() const;
  // Ends the solvers still running, each with its process group, without waiting; false when
  // none runs.
  bool CancelSolver();
  bool SolverRunning() const;
  void SetAutoPlace(bool on) { autoPlace_ = on; }
  bool AutoPlace() const { return autoPlace_; }
  // Puts placed node n at (x, y), whole surface pixels; false with the reason.
  bool MoveNode(int node, int x, int y, QString* error);

  const QStringList& Recent() const { return recent_; }
  const experiment::ExperimentSession& Session() const { return session_; }

  // The dump's "lastRun", "recentExperiments" and "experiment".
  void Dump(QJsonObject& dump) const;

  void Placing() override { dragNode_ = 0; }
  // The layout of the experiment being opened, for the placement it makes.
  std::optional<std::vector<NodePosition>> Layout(int nodeCount) override;
  bool Press(QPointF surfacePoint) override;
  void Move(QPointF surfacePoint) override;
  void Release(QPointF) override { dragNode_ = 0; }
  std::vector<platform::ViewAction> Actions() override;

 private:
  void OnProgramEnded(const platform::LaunchRecord& launch);
  // The application state a run would have left, then a placement: the saved layout when it
  // fits, else the ordinary one.
  void Restore(const experiment::RestorePlan& plan);
  void Remember(const QString& folder);
  void Pane(const QString& text) const;
  // The main window's title, as the dialogs set it.
  void SetTitle(const char* title) const;

  CTarvikView& view_;
  AppContext& context_;
  RouteReading& reading_;
  experiment::ExperimentSession session_;
  experiment::SolverRunningPane running_;
  QStringList recent_;
  bool autoPlace_ = false;
  std::vector<NodePosition> openingLayout_;  // while an opened experiment is placed
  int endedSubscription_ = 0;
  // A node being dragged: its number, where the press took it and whether it has moved yet.
  int dragNode_ = 0;
  QPointF dragFrom_;
  QPointF grab_;
  bool dragMoved_ = false;
};

}  // namespace features
