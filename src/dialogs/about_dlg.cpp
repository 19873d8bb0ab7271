// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/about_dlg.h"

#include "dialogs/readme_launch.h"
#include "res/dialog_ids.h"

// Connects the two read-me buttons to handlers that pass the dialog's environment and a file name
// to the shared launcher. Neither handler ends the dialog, and data exchange is left to the base
// class.
CAboutDlg::CAboutDlg(platform::Env& env) : platform::Dialog(env, res::kIddAbout) {
  OnClicked(res::kIdcReadmeRoute, [this] { OnReadmeRoute(); });
  OnClicked(res::kIdcReadmeSolvers, [this] { OnReadmeSolvers(); });
}

void CAboutDlg::DoDataExchange(platform::DataExchange& dx) { platform::Dialog::DoDataExchange(dx); }

void CAboutDlg::OnReadmeRoute() { dialogs::LaunchReadme(Environment(), dialogs::kReadmeRoute); }
void CAboutDlg::OnReadmeSolvers() { dialogs::LaunchReadme(Environment(), dialogs::kReadmeSolvers); }
