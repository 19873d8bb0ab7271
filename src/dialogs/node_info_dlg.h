// SPDX-License-Identifier: GPL-3.0-or-later
// The node information dialog (dialog template 134): the links of the current problem node by
// node, from the graph file or from the route file, in one read-only list. Each radio click
// rebuilds its view from the files as they are at that moment.
#pragma once

#include <QString>

#include "platform/framework/dialog.h"

class AppContext;

class CNodeInfoDlg : public platform::Dialog {
 public:
  explicit CNodeInfoDlg(AppContext& context);

  AppContext& m_context;  // the state it reads and writes

  QString m_strLinkList;
  int m_nListSource = -1;  // 0 graph file view, 1 route file view

  void ListGraphFile();
  void OnGraphFile();
  void OnRouteFile();

 protected:
  void DoDataExchange(platform::DataExchange& dx) override;
  bool OnInitDialog() override;
};
