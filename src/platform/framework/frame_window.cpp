// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/framework/frame_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMenuBar>
#include <QScreen>

#include "platform/framework/env.h"
#include "platform/framework/menu_builder.h"
#include "platform/framework/process.h"
#include "platform/framework/status_bar.h"
#include "platform/framework/view_window.h"
#include "platform/os/window_manager.h"

namespace platform {

FrameWindow::FrameWindow(Env& env) : env_(env) {}

FrameWindow::~FrameWindow() {
  if (paneGiven_) env_.SetMessagePane({});
}

bool FrameWindow::CreateStatusBar(std::span<const res::StatusPane> indicators) {
  statusBar_ = new platform::StatusBar(this);
  if (!statusBar_->SetIndicators(indicators)) return false;
  setStatusBar(statusBar_);
  env_.SetMessagePane([this](const QString& text) { statusBar_->SetMessageText(text); });
  paneGiven_ = true;
  return true;
}

void FrameWindow::CreateMenus(std::span<const res::MenuItem> menu,
                              std::span<const res::Accelerator> keys) {
  MenuHooks hooks;
  hooks.onCommand = [this](int id) { SendCommand(id); };
  hooks.onPrompt = [this](const QString& prompt) { ShowPrompt(prompt); };
  hooks.onIdle = [this] { ShowIdle(); };
  hooks.route = &route_;
  actions_ = BuildMenuBar(menuBar(), menu, hooks);
  InstallAccelerators(this, keys, [this](int id) { SendCommand(id); });
}

void FrameWindow::SetView(View* view) { setCentralWidget(view); }

bool FrameWindow::SendCommand(int id) {
  if (statusBar_ && route_.Handles(id)) statusBar_->SetIdle();
  return route_.Route(env_, id);
}

QString FrameWindow::MessagePaneText() const {
  return statusBar_ ? statusBar_->MessageText() : QString();
}

void FrameWindow::ShowPrompt(const QString& prompt) {
  if (statusBar_) statusBar_->ShowPrompt(prompt);
}

void FrameWindow::ShowIdle() {
  if (statusBar_) statusBar_->EndPrompt();
}

bool FrameWindow::StatusBarShown() const { return statusBar_ && !statusBar_->isHidden(); }

void FrameWindow::ShowStatusBar(bool show) {
  if (statusBar_) statusBar_->setVisible(show);
}

QRect NormalGeometryIn(const QRect& workArea) {
  // A quarter of the area is left around the window: room for any window manager's frame,
  // so that a restore never puts the title bar off the screen.
  const int dx = workArea.width() / 8, dy = workArea.height() / 8;
  return workArea.adjusted(dx, dy, -dx, -dy);
}

void FrameWindow::ShowMaximizedOnScreen(QSize screen) {
  if (screen.isValid()) {
    // The screen given stands in for the platform's: the window takes all of it, as maximised,
    // before it is shown, so that it lays itself out and paints once, at that size.
    setGeometry(QRect(QPoint(0, 0), screen));
    show();
  } else {
    if (QScreen* s = this->screen()) {
      // A window manager maximises the window and gives it back this size on a restore;
      // without one nothing would act on the maximised state, so the window takes the whole
      // area itself.
      const QRect area = s->availableGeometry();
      setGeometry(WindowManagerRunning() ? NormalGeometryIn(area) : area);
    }
    showMaximized();
  }
  // Without a window manager nothing gives a new window the keyboard: keys such as Alt+F would
  // go nowhere until a click. With one, this asks it to.
  activateWindow();
  QCoreApplication::processEvents();
}

void FrameWindow::closeEvent(QCloseEvent* event) {
  closeRequested_ = true;
  QMainWindow::closeEvent(event);
}

}  // namespace platform
