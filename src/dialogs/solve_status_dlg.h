// SPDX-License-Identifier: GPL-3.0-or-later
// The solve status dialog (dialog template 131): the problem recorded in condition.dat, the
// graph file in use and the name of the algorithm that suits the problem's class. It reads
// when it opens and writes nothing.
#pragma once

#include <QString>

#include "platform/framework/dialog.h"

class AppContext;

class CSolveStatusDlg : public platform::Dialog {
 public:
  explicit CSolveStatusDlg(AppContext& context);

  AppContext& m_context;  // the state it reads and writes

  QString m_strArg;
  QString m_strGraph;
  QString m_strMark;
  QString m_strNode;
  QString m_strPath;
  QString m_strProblem;
  QString m_strWeight;

  void ShowStatus();

 protected:
  void DoDataExchange(platform::DataExchange& dx) override;
  bool OnInitDialog() override;
};
