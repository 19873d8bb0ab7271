// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/target_search_dlg.h"

#include "data/app_context.h"
#include "dialogs/main_title.h"
#include "dialogs/program_start.h"
#include "formats/fixed_columns.h"
#include "platform/framework/message_box.h"
#include "res/dialog_ids.h"

namespace dialogs {

// Lets the user pick a target node on a slider and acts on it. OnInitDialog starts the slider, the
// edit box and m_strTarget at 2, and each slider move rewrites the string and the box through
// OnSliderEcho. OnExecute converts the string and has DecideTarget choose between leaving target
// mode, starting the search and refusing; the check box is tested first, so a ticked box is obeyed
// whatever the target. Text typed into the edit box does not reach m_strTarget and so has no
// effect.
TargetAction DecideTarget(int backToAll, int target) {
  if (backToAll == 1) return TargetAction::BackToAll;
  return target > 1 ? TargetAction::Search : TargetAction::Reject;
}

}  // namespace dialogs

CTargetSearchDlg::CTargetSearchDlg(AppContext& context)
    : platform::Dialog(context.env, res::kIddTargetSearch), m_context(context) {
  OnClicked(res::kIdcTargetExecute, [this] { OnExecute(); });
  // The argument of the scroll callback is ignored; OnSliderEcho asks the slider for its position
  // instead.
  OnHScroll([this](int) { OnSliderEcho(); });
}

void CTargetSearchDlg::DoDataExchange(platform::DataExchange& dx) {
  platform::Dialog::DoDataExchange(dx);
  DDX_Control(dx, res::kIdcTargetEdit, m_editTarget);
  DDX_Control(dx, res::kIdcTargetSlider, m_sliderTarget);
  DDX_Check(dx, res::kIdcBackToAll, m_bBackToAll);
  DDX_Text(dx, res::kIdcTargetMax, m_strMax);
}

bool CTargetSearchDlg::OnInitDialog() {
  platform::Dialog::OnInitDialog();
  const int n = m_context.app.m_nNodeCount;
  // Nothing guards a node count below 2: the range is then inverted, as a trackbar allows.
  m_sliderTarget.SetRangeMin(2, false);
  m_sliderTarget.SetRangeMax(n, false);
  m_sliderTarget.SetPageSize(2);
  m_sliderTarget.SetPos(2);
  m_editTarget.SetWindowText("2");
  m_strMax = QString::asprintf("%d", n);
  // OnExecute reads this string and not the slider, so it must hold the starting position in case
  // the slider is never moved.
  m_strTarget = "2";
  UpdateData(false);
  return true;
}

void CTargetSearchDlg::OnSliderEcho() {
  m_strTarget = QString::asprintf("%d", m_sliderTarget.GetPos());
  m_editTarget.SetWindowText(m_strTarget);
}

void CTargetSearchDlg::OnExecute() {
  // Needed to bring the check box into m_bBackToAll. The target string is not part of the exchange
  // and keeps the value of the last slider move.
  UpdateData(true);
  const int target = formats::AtoI(m_strTarget.toStdString());
  AppState& app = m_context.app;
  switch (dialogs::DecideTarget(m_bBackToAll, target)) {
    case dialogs::TargetAction::BackToAll:
      app.m_bTargetMode = 0;
      dialogs::SetMainTitle(m_context.env, dialogs::kMainTitle);
      OnOK();
      return;
    case dialogs::TargetAction::Search:
      app.m_bTargetMode = 1;
      dialogs::SetMainTitle(m_context.env, dialogs::kTargetModeTitle);
      dialogs::StartCall(m_context.env, data::TargetSearchCall(m_strTarget.toStdString()));
      OnOK();
      return;
    case dialogs::TargetAction::Reject:
      // The title is left as it was: the target mode has not changed either.
      platform::MessageBox(m_context.env, "2 以上の値を入力して下さい。", "エラー",
                           platform::MsgIcon::Warning);
      return;
  }
}
