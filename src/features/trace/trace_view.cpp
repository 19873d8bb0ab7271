// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/trace/trace_view.h"

#include <QFile>
#include <QJsonArray>

#include "data/app_context.h"
#include "features/common/action_rows.h"
#include "features/reading/node_hover.h"
#include "platform/framework/env.h"
#include "platform/framework/step_panel.h"
#include "platform/framework/translation.h"
#include "view/node_table.h"
#include "view/tarvik_view.h"

namespace features {

namespace {

// Layer groups, drawn in this order (later ones on top).
const QString kSettledGroup = "trace-settled";
const QString kUnreachedGroup = "trace-unreached";
const QString kCycleGroup = "trace-cycle";
const QString kArcGroup = "trace-arc";
const QString kLabelGroup = "trace-labels";
// Redraw clears the layer by this list, so a group left out of it would stay on screen after
// Close.
const QString kGroups[] = {kSettledGroup, kUnreachedGroup, kCycleGroup, kArcGroup, kLabelGroup};

const QColor kSettledColour(40, 110, 220, 150);
const QColor kBetterColour(0, 170, 0);
const QColor kNoBetterColour(140, 140, 140);
const QColor kCycleColour(220, 0, 0);
const QColor kLabelColour(0, 60, 160);
constexpr double kArcWidth = 6;
constexpr double kSettledRadius = 9;

const ActionRow<TraceView> kActions[] = {
    {.text = "探索の過程を見る", .run = [](TraceView& t) { t.Load({}); }},
    {.text = "探索の記録を開く...", .run = [](TraceView& t) { t.PickAndLoad(); }},
    {.text = "探索を記録",
     .run = [](TraceView& t) { t.SetRecording(!t.Recording()); },
     .checked = [](TraceView& t) { return t.Recording(); }},
    {.text = "探索の過程を閉じる",
     .key = "Esc",
     .run = [](TraceView& t) { t.Close(); },
     .enabled = [](TraceView& t) { return t.IsOpen(); }},
};

// A label as it is written beside its node: sums as they are, products to six digits.
QString Shown(const QString& value) {
  // "1.000" is short enough to stay as it is, while "0.62499999999999978" becomes "0.625". Long
  // text that is no number is returned unchanged.
  if (value.size() <= 9) return value;
  bool ok = false;
  const double v = value.toDouble(&ok);
  return ok ? QString::number(v, 'g', 6) : value;
}

QJsonArray Array(const std::vector<int>& nodes) {
  QJsonArray a;
  for (const int n : nodes) a.append(n);
  return a;
}

}  // namespace

TraceView::TraceView(CTarvikView& view, AppContext& context) : view_(view), context_(context) {}

TraceView::~TraceView() = default;

// Built on first use and kept from then on, as Close only hides it. The step handler returns true
// only when an event was applied, so the panel can tell when the trace has run out.
platform::StepPanel& TraceView::Panel() {
  if (!panel_)
    panel_ = std::make_unique<platform::StepPanel>(
        &view_, platform::StepPanelHandlers{.back = [this] { BackBy(1); },
                                            .step = [this] { return StepBy(1) == 1; },
                                            .leave = [this] { Close(); }});
  return *panel_;
}

QString TraceView::Load(const QString& path) {
  const QString file = path.isEmpty() ? QString(kLastRunTrace) : path;
  QFile f(file);
  QString reason;
  std::optional<Trace> trace;
  if (!f.open(QIODevice::ReadOnly))
    reason = path.isEmpty()
                 ? platform::Tr("前回の実行の記録がありません (探索を記録を入れて実行して下さい)")
                 : f.errorString();
  else
    trace = ParseTrace(f.readAll(), &reason);
  // Returns before stepper_ is touched, so a trace that was already open stays open at its
  // position.
  if (!trace) {
    const QString told = platform::Tr("探索の記録を読めません: %1").arg(reason);
    context_.env.ShowInMessagePane(told);
    return told;
  }
  // Replaces any earlier trace and starts at index 0, with no event applied.
  stepper_.emplace(std::move(*trace));
  Panel().Show();
  Redraw();
  return {};
}

void TraceView::PickAndLoad() {
  const std::optional<QString> picked =
      context_.env.AskOpenFileName({"Traces (*.jsonl)|*.jsonl|All Files (*.*)|*.*||", "jsonl"});
  // Nothing changes when no file was picked. The returned reason can be dropped because Load has
  // already put it in the message pane.
  if (picked) Load(*picked);
}

// Stops early at the end of the trace, so the result can be less than n; it is 0 when no trace is
// open. The layer is redrawn once after the loop, not once per event.
int TraceView::StepBy(int n) {
  int done = 0;
  while (stepper_ && done < n && stepper_->Step()) ++done;
  Redraw();
  return done;
}

int TraceView::BackBy(int n) {
  int done = 0;
  while (stepper_ && done < n && stepper_->Back()) ++done;
  Redraw();
  return done;
}

// Count() steps are enough from any position, as StepBy stops at the last event.
void TraceView::End() { StepBy(stepper_ ? stepper_->Count() : 0); }

void TraceView::Close() {
  // Reset before Redraw, which then removes the groups and returns without reaching PanelText.
  stepper_.reset();
  // Tests panel_ itself, since Panel() would build a panel just to hide it.
  if (panel_) panel_->Hide();
  Redraw();
}

void TraceView::SetRecording(bool on) {
  recording_ = on;
  // The whole list is replaced either way, so switching on twice still leaves one --trace pair.
  context_.solverOptions.clear();
  if (on) context_.solverOptions = {"--trace", kLastRunTrace};
}

// Needs an open trace, as stepper_ is dereferenced without a test; Redraw checks it first.
QString TraceView::PanelText() const {
  const TraceStepper& s = *stepper_;
  QString text = platform::Tr("手順 %1 / %2").arg(s.Index()).arg(s.Count());
  if (s.Source().algorithm == "label-setting")
    text += "  " + platform::Tr("確定 %1").arg(s.Settled().size());
  else if (s.Source().algorithm == "label-correcting")
    text += "  " + platform::Tr("ラウンド %1").arg(s.Round());
  if (!s.Cycle().empty()) text += "  " + platform::Tr("改善する閉路");
  if (s.Current() && s.Current()->name == "done") text += "  " + platform::Tr("完了");
  return text;
}

void TraceView::Redraw() {
  // Comes before the early return so that a closed trace leaves nothing on the layer.
  for (const QString& g : kGroups) view_.RemoveLayerGroup(g);
  if (!stepper_) return;
  const int last = LastNode(view_.m_nNodes);
  const auto at = [&](int n) { return IconCentre(view_.g_nodes[n]); };
  // Guards each use of at(), which indexes g_nodes unchecked: a trace can name nodes that the open
  // document doesn't have.
  const auto placed = [&](int n) { return n >= 1 && n <= last; };
  const TraceStepper& s = *stepper_;
  std::vector<platform::OverlayShape> settled, unreached, cycle, arc, labels;
  for (const int n : s.Settled())
    if (placed(n)) settled.push_back({{at(n)}, kSettledColour, 1, kSettledRadius, true});
  for (const int n : s.Unreachable())
    if (placed(n)) unreached.push_back({{at(n)}, kNoBetterColour, 3, 13});
  std::vector<QPointF> round;
  for (const int n : s.Cycle())
    if (placed(n)) round.push_back(at(n));
  // The first point is repeated to close the line: nodes 2, 3, 4 give the points 2, 3, 4, 2. A
  // single placed node has no line to draw.
  if (round.size() > 1) {
    round.push_back(round.front());
    cycle.push_back({round, kCycleColour, 4});
  }
  if (const auto r = s.Relaxing(); r && placed(r->first) && placed(r->second)) {
    // A "step" event isn't judged by its better field, so it is named here to be drawn in the
    // green of an improvement. Current() can't be null once Relaxing() has given an arc.
    const bool better = s.Current()->better || s.Current()->name == "step";
    arc.push_back(
        {{at(r->first), at(r->second)}, better ? kBetterColour : kNoBetterColour, kArcWidth});
  }
  for (const auto& [n, value] : s.Labels())
    if (placed(n))
      labels.push_back({{at(n)}, kLabelColour, 1, kSettledRadius, false, Shown(value)});
  view_.SetLayerGroup(kSettledGroup, std::move(settled));
  view_.SetLayerGroup(kUnreachedGroup, std::move(unreached));
  view_.SetLayerGroup(kCycleGroup, std::move(cycle));
  view_.SetLayerGroup(kArcGroup, std::move(arc));
  view_.SetLayerGroup(kLabelGroup, std::move(labels));
  Panel().SetText(PanelText());
}

std::vector<platform::ViewAction> TraceView::Actions() {
  return BuildActions<TraceView>(*this, kActions);
}

// Writes the labels with all their digits, not shortened as on the layer, so two dumps differ
// whenever the states do.
void TraceView::Dump(QJsonObject& dump) const {
  dump["traceRecording"] = recording_;
  if (!stepper_) {
    // The key stays present as null, which tells a closed trace from an open one.
    dump["trace"] = QJsonValue::Null;
    return;
  }
  const TraceStepper& s = *stepper_;
  QJsonObject t;
  t["algorithm"] = s.Source().algorithm;
  t["event"] = s.Current() ? QJsonValue(s.Current()->name) : QJsonValue::Null;
  t["index"] = s.Index();
  t["count"] = s.Count();
  t["settled"] = Array(s.Settled());
  QJsonObject labels;
  for (const auto& [n, value] : s.Labels()) labels[QString::number(n)] = value;
  t["labels"] = labels;
  QJsonObject parents;
  for (const auto& [n, p] : s.Parents()) parents[QString::number(n)] = p;
  t["parents"] = parents;
  const auto r = s.Relaxing();
  t["relaxing"] = r ? QJsonValue(QJsonArray{r->first, r->second}) : QJsonValue::Null;
  t["round"] = s.Round();
  t["cycle"] = Array(s.Cycle());
  t["unreachable"] = Array(s.Unreachable());
  // Looks at panel_ directly because this method is const and must not build the panel. A hidden
  // panel gives null, like one never built.
  t["panel"] = panel_ && panel_->IsVisible() ? QJsonValue(panel_->Text()) : QJsonValue::Null;
  dump["trace"] = t;
}

}  // namespace features
