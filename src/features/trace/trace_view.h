// SPDX-License-Identifier: GPL-3.0-or-later
// Watching the solver's search: the context menu's 探索の過程を見る loads the trace of the last
// run (qos writes it while 探索を記録 is on) or 探索の記録を開く... a picked one, and steps
// through it on the layer above the surface: settled nodes filled, each node's tentative label
// beside it, the arc being relaxed drawn bold (green when it betters the label, grey when not),
// the improving cycle in red, the unreachable nodes ringed grey; a small panel steps, plays and
// pauses. Escape leaves. The surface is never drawn on.
#pragma once

#include <QJsonObject>
#include <QString>
#include <memory>
#include <optional>

#include "features/trace/trace_model.h"
#include "view/view_hooks.h"

class AppContext;
class CTarvikView;

namespace platform {
class StepPanel;
}

namespace features {

// The trace that qos writes in the experiment's folder while 探索を記録 is on.
inline constexpr const char* kLastRunTrace = "trace.jsonl";

class TraceView : public ViewHooks {
 public:
  TraceView(CTarvikView& view, AppContext& context);
  ~TraceView() override;

  // Opens the trace at the start of its search; empty on success, else why not (the message
  // pane tells it as well). An empty path is the last run's trace.
  QString Load(const QString& path);
  void PickAndLoad();
  bool IsOpen() const { return stepper_.has_value(); }
  // Events forwards or back; how many were stepped.
  int StepBy(int n);
  int BackBy(int n);
  void End();
  void Close();
  const TraceStepper* Stepper() const { return stepper_ ? &*stepper_ : nullptr; }

  // 探索を記録: qos is started with --trace while it is on.
  void SetRecording(bool on);
  bool Recording() const { return recording_; }

  platform::StepPanel& Panel();
  // The dump's "trace" and "traceRecording".
  void Dump(QJsonObject& dump) const;

  void Placed() override { Redraw(); }
  // A new document: the trace of the old one goes.
  void Renewed() override { Close(); }
  std::vector<platform::ViewAction> Actions() override;

 private:
  void Redraw();
  QString PanelText() const;

  CTarvikView& view_;
  AppContext& context_;
  std::optional<TraceStepper> stepper_;
  std::unique_ptr<platform::StepPanel> panel_;
  bool recording_ = false;
};

}  // namespace features
