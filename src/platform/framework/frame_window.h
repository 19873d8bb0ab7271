// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's frame: a title, a menu bar and accelerators
// that send command ids, a status bar with a message pane, a view in the client area, and a
// start that fills the screen maximised. What the program's own frame adds derives from it.
#pragma once

#include <QMainWindow>
#include <QSize>
#include <map>
#include <span>

#include "platform/framework/command_target.h"
#include "platform/framework/window.h"
#include "res/resource_types.h"

class QAction;

namespace platform {

class Env;
class StatusBar;
class View;

// The normal (restored) geometry of the main window in a screen's work area.
QRect NormalGeometryIn(const QRect& workArea);

class FrameWindow : public QMainWindow, public Window, public CommandTarget {
 public:
  // The status bar's message pane becomes `env`'s while the frame has one.
  explicit FrameWindow(Env& env);
  ~FrameWindow() override;

  void SetWindowText(const QString& text) override { setWindowTitle(text); }
  QString GetWindowText() const override { return windowTitle(); }
  QWidget* Widget() override { return this; }

  // Sends a command down the route, as a menu item or accelerator would. The message pane
  // goes back to its idle text first: what it shows afterwards is this command's message.
  bool SendCommand(int id);
  CommandUI UpdateCommand(int id) const { return route_.Update(id); }

  QString MessagePaneText() const;
  void ShowPrompt(const QString& prompt);
  void ShowIdle();
  bool StatusBarShown() const;
  void ShowStatusBar(bool show);
  platform::StatusBar* StatusBarWidget() const { return statusBar_; }

  // Maximised. Under a window manager its normal size lies inside the work area, title bar on
  // the screen; without one it is given the whole work area as well, as nothing else would
  // act on the maximised state. A valid `screen` stands in for a screen that script
  // mode does not have.
  void ShowMaximizedOnScreen(QSize screen);
  bool CloseRequested() const { return closeRequested_; }
  void CloseWindow() { close(); }

 protected:
  // False when a pane's text is missing from the string table.
  bool CreateStatusBar(std::span<const res::StatusPane> indicators);
  void SetRoute(std::initializer_list<CommandTarget*> targets) { route_.SetTargets(targets); }
  void CreateMenus(std::span<const res::MenuItem> menu, std::span<const res::Accelerator> keys);
  void SetView(View* view);
  void closeEvent(QCloseEvent* event) override;

 private:
  platform::StatusBar* statusBar_ = nullptr;
  Env& env_;
  bool paneGiven_ = false;  // the status bar is the environment's message pane
  CommandRoute route_;
  std::map<int, QAction*> actions_;
  bool closeRequested_ = false;
};

}  // namespace platform
