// SPDX-License-Identifier: GPL-3.0-or-later
// The About box (dialog template 100): icon, name and version, and two buttons that open the
// read-me files in the text viewer. It changes no state and stays open after either button.
#pragma once

#include "platform/framework/dialog.h"

class CAboutDlg : public platform::Dialog {
 public:
  explicit CAboutDlg(platform::Env& env);

 protected:
  void DoDataExchange(platform::DataExchange& dx) override;

 private:
  void OnReadmeRoute();
  void OnReadmeSolvers();
};
