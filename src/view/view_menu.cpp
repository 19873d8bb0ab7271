// SPDX-License-Identifier: GPL-3.0-or-later
// The view's context menu, one table: each row is an entry of the menu, and a row with a key
// also answers that key while the view has the focus. Nothing here is in menu 128.
#include <functional>

#include "check/route_checking.h"
#include "platform/framework/translation.h"
#include "view/tarvik_view.h"

namespace {

using View = CTarvikView;

// The rows are built once and serve every view, so each function is handed its view instead of
// capturing one.
struct ViewMenuRow {
  const char* text;  // nullptr: a separator
  const char* key;   // as QKeySequence reads it, or nullptr
  std::function<void(View&)> run;
  std::function<bool(View&)> enabled;       // empty: always
  std::function<bool(View&)> checked;       // empty: not checkable
  std::function<const char*(View&)> label;  // empty: the text
  int group = 0;                            // rows of one non-zero group are one choice among them
};

constexpr int kSpeedGroup = 1;

bool Placed(View& v) { return v.IsPlaced(); }

// The tick comes from comparing periods, not from a stored factor: ×¼ gives 100 / 0.25 = 400 ms,
// ×4 gives 25 ms. The factor must be one that SetSpeed lists, because it refuses others and the
// row ignores its result.
ViewMenuRow SpeedRow(const char* text, double factor) {
  return {text,
          nullptr,
          [factor](View& v) { v.SetSpeed(factor); },
          {},
          [factor](View& v) { return v.PeriodMs() == qRound(View::kPacketPeriodMs / factor); },
          {},
          kSpeedGroup};
}

// PNG has an empty enabled function and is always offered; the other kinds need placed nodes. The
// empty function is spelled out as std::function so that both branches of the conditional share a
// type.
ViewMenuRow ExportRow(const char* text, View::ExportKind kind) {
  return {text,
          nullptr,
          [kind](View& v) { v.ExportWithDialog(kind); },
          kind == View::ExportKind::Png ? std::function<bool(View&)>() : Placed,
          {},
          {}};
}

const ViewMenuRow kSeparator{nullptr, nullptr, {}, {}, {}, {}};

// The order here is the order in the menu. The row for checking after runs asks HasChecking first,
// because Checking() creates the checker and merely opening the menu should not.
const std::vector<ViewMenuRow>& MenuRows() {
  static const std::vector<ViewMenuRow> rows = {
      {"一時停止",
       "Space",
       [](View& v) { v.IsPaused() ? v.Resume() : v.Pause(); },
       [](View& v) { return v.IsPaused() || v.IsTimerSet(View::kPacketTimer); },
       {},
       [](View& v) { return v.IsPaused() ? "再開" : "一時停止"; }},
      {"1 コマ進める",
       nullptr,
       [](View& v) { v.StepOnce(); },
       [](View& v) { return v.IsPaused(); },
       {},
       {}},
      SpeedRow("速度 ×¼", 0.25),
      SpeedRow("速度 ×½", 0.5),
      SpeedRow("速度 ×1", 1),
      SpeedRow("速度 ×2", 2),
      SpeedRow("速度 ×4", 4),
      kSeparator,
      {"ウィンドウに合わせる", nullptr, [](View& v) { v.FitLayout(); }, Placed, {}, {}},
      {"等倍で表示", "Ctrl+0", [](View& v) { v.ZoomActualSize(); }, {}, {}, {}},
      {"選択を解除",
       "Esc",
       [](View& v) { v.ClearSelection(); },
       [](View& v) { return v.Selection().has_value(); },
       {},
       {}},
      kSeparator,
      {"経路を検査", nullptr, [](View& v) { v.CheckRoutes(true); }, {}, {}, {}},
      {"実行後に経路を検査",
       nullptr,
       [](View& v) { v.Checking().SetAfterRuns(!v.Checking().AfterRuns()); },
       {},
       [](View& v) { return v.HasChecking() && v.Checking().AfterRuns(); },
       {}},
      kSeparator,
      ExportRow("表示中の画像を PNG で保存...", View::ExportKind::Png),
      ExportRow("ネットワークを SVG で保存...", View::ExportKind::Svg),
      ExportRow("経路を CSV で保存...", View::ExportKind::Csv),
      ExportRow("グラフを GraphML で保存...", View::ExportKind::GraphMl),
  };
  return rows;
}

}  // namespace

// Text, enabled and checked are worked out at the call, so the result is a snapshot: after a
// pause, a new call is needed to get the label 再開.
std::vector<platform::ViewAction> CTarvikView::Actions() {
  std::vector<platform::ViewAction> actions;
  for (const ViewMenuRow& row : MenuRows()) {
    if (!row.text) {
      // A default ViewAction stands for the separator.
      actions.push_back({});
      continue;
    }
    platform::ViewAction a;
    a.text = platform::Tr(row.label ? row.label(*this) : row.text);
    if (row.key) a.key = QKeySequence(QString::fromLatin1(row.key));
    // Holds this view's pointer, so the action must not be run after the view is gone.
    a.run = [this, run = row.run] { run(*this); };
    // The empty test must come first, since calling an empty std::function throws.
    a.enabled = !row.enabled || row.enabled(*this);
    a.checkable = static_cast<bool>(row.checked);
    a.checked = a.checkable && row.checked(*this);
    // The five speed rows carry group 1 and form one choice; the other rows keep 0.
    a.group = row.group;
    actions.push_back(std::move(a));
  }
  return actions;
}
