// The main window: the menu and accelerators of resource 128, the status bar with its message
// pane and lock indicators, and the view in the client area. It owns the command route
// view -> document -> frame -> application.
#pragma once

#include <QMainWindow>
#include <map>

#include "platform/command_target.h"
#include "platform/window.h"

class CTarvikDoc;
class CTarvikView;
class QAction;
namespace platform {
class StatusBar;
}

class CMainFrame : public QMainWindow, public platform::Window, public platform::CommandTarget {
 public:
  CMainFrame();
  ~CMainFrame() override;

  // Builds the status bar, menu and view; false when the frame cannot be created.
  bool OnCreate(CTarvikDoc* doc, platform::CommandTarget* app);

  void SetWindowText(const QString& text) override { setWindowTitle(text); }
  QString GetWindowText() const override { return windowTitle(); }
  QWidget* Widget() override { return this; }

  // Sends a command down the route, as a menu item or accelerator would.
  bool SendCommand(int id);
  platform::CommandUI UpdateCommand(int id) const;

  CTarvikView* View() const { return m_pView; }
  platform::StatusBar* StatusBar() const { return m_wndStatusBar; }
  QString MessagePaneText() const;
  // The message pane while a menu item is highlighted, and once none is.
  void ShowPrompt(const QString& prompt);
  void ShowIdle();
  bool CloseRequested() const { return m_bCloseRequested; }

  void OnViewStatusBar();
  void OnUpdateViewStatusBar(platform::CommandUI& ui);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  platform::StatusBar* m_wndStatusBar = nullptr;
  CTarvikView* m_pView = nullptr;
  platform::CommandRoute m_route;
  std::map<int, QAction*> m_actions;
  bool m_bCloseRequested = false;
};
