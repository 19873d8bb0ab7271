// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/main_frame.h"

#include "app/tarvik_doc.h"
#include "features/view_features.h"
#include "platform/framework/icons.h"
#include "platform/framework/status_bar.h"
#include "platform/framework/strings.h"
#include "platform/os/files.h"
#include "res/resources.h"
#include "view/tarvik_view.h"

// Sets up the main window in two stages. The constructor registers the status bar command with its
// handlers and gives the frame its icon and a first title; OnCreate then adds the status bar, the
// view, the features and the menus, and sets the command route. View() is null and Features() must
// not be called until OnCreate has succeeded.
CMainFrame::CMainFrame(platform::Env& env) : platform::FrameWindow(env) {
  static const Entry<CMainFrame> kCommands[] = {
      {res::kCmdViewStatusBar, &CMainFrame::OnViewStatusBar, &CMainFrame::OnUpdateViewStatusBar},
  };
  AddCommands<CMainFrame>(this, kCommands);
  setWindowIcon(platform::LoadIcon(res::kIdrMainFrame));
  // The document string's first field titles the frame until start-up gives it its own.
  SetWindowText(platform::LoadString(res::kIdrMainFrame).section('\n', 0, 0));
}

// Defined here because the header only forward-declares ViewFeatures, which unique_ptr must see
// whole to delete.
CMainFrame::~CMainFrame() = default;

bool CMainFrame::OnCreate(AppContext& context, CTarvikDoc* doc, platform::CommandTarget* app) {
  if (!CreateStatusBar(res::StatusIndicators())) return false;
  // Where the data files are read and written: the current folder.
  StatusBar()->SetMessageToolTip(&platform::CurrentDirectory);
  m_pView = new CTarvikView(context, this);
  // Takes a reference to the view, so the view must exist first.
  m_pFeatures = std::make_unique<ViewFeatures>(*m_pView, context);
  SetView(m_pView);
  SetRoute({m_pView, doc, this, app});
  CreateMenus(res::MainMenu(), res::MainAccelerators());
  return true;
}

void CMainFrame::OnViewStatusBar() { ShowStatusBar(!StatusBarShown()); }

void CMainFrame::OnUpdateViewStatusBar(platform::CommandUI& ui) { ui.SetCheck(StatusBarShown()); }
