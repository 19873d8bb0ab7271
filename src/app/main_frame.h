// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: the menu and accelerators of resource 128, the status bar with its message
// pane and lock indicators, and the view in the client area. It owns the command route
// view -> document -> frame -> application.
#pragma once

#include <memory>

#include "platform/framework/frame_window.h"

class AppContext;
class ViewFeatures;
class CTarvikDoc;
class CTarvikView;

class CMainFrame : public platform::FrameWindow {
 public:
  explicit CMainFrame(platform::Env& env);
  ~CMainFrame() override;

  // Builds the status bar, view and menu; false when the frame cannot be created.
  bool OnCreate(AppContext& context, CTarvikDoc* doc, platform::CommandTarget* app);

  CTarvikView* View() const { return m_pView; }
  // What the view offers beyond its commands, wired to it here.
  ViewFeatures& Features() const { return *m_pFeatures; }
  platform::StatusBar* StatusBar() const { return StatusBarWidget(); }

  void OnViewStatusBar();
  void OnUpdateViewStatusBar(platform::CommandUI& ui);

 private:
  CTarvikView* m_pView = nullptr;
  std::unique_ptr<ViewFeatures> m_pFeatures;  // goes before the view, a child of the frame
};
