// SPDX-License-Identifier: GPL-3.0-or-later
// The target search dialog (dialog template 133): starts the single-target solver for the
// route from node 1 to the node on the slider and switches target mode on, or, with its check
// box ticked, switches target mode off again.
#pragma once

#include <QString>

#include "platform/framework/control.h"
#include "platform/framework/dialog.h"

class AppContext;

namespace dialogs {

enum class TargetAction {
  BackToAll,  // leave target mode, start nothing
  Search,     // start the single-target solver
  Reject,     // a target of 1 or less: ask again
};

TargetAction DecideTarget(int backToAll, int target);

}  // namespace dialogs

class CTargetSearchDlg : public platform::Dialog {
 public:
  explicit CTargetSearchDlg(AppContext& context);

  AppContext& m_context;  // the state it reads and writes

  QString m_strTarget;
  platform::EditCtrl m_editTarget;
  platform::SliderCtrl m_sliderTarget;
  int m_bBackToAll = 0;
  QString m_strMax;

  void OnExecute();
  void OnSliderEcho();

 protected:
  void DoDataExchange(platform::DataExchange& dx) override;
  bool OnInitDialog() override;
};
