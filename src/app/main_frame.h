// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: the menu and accelerators of resource 128, the status bar with its message
// pane and lock indicators, and the view in the client area. It owns the command route
// view -> document -> frame -> application.
#pragma once

#include "platform/framework/frame_window.h"

class AppContext;
class CTarvikDoc;
class CTarvikView;

class CMainFrame : public platform::FrameWindow {
 public:
  CMainFrame();

  // Builds the status bar, view and menu; false when the frame cannot be created.
  bool OnCreate(AppContext& context, CTarvikDoc* doc, platform::CommandTarget* app);

  CTarvikView* View() const { return m_pView; }
  platform::StatusBar* StatusBar() const { return StatusBarWidget(); }

  void OnViewStatusBar();
  void OnUpdateViewStatusBar(platform::CommandUI& ui);

 private:
  CTarvikView* m_pView = nullptr;
};
