// SPDX-License-Identifier: GPL-3.0-or-later
// The application object and its main window, as the parts of the program that are not the
// shell itself see them: a title to set, a widget to own dialogs.
#pragma once

#include <QString>

#include "platform/framework/command_target.h"

class QWidget;

namespace platform {

class Window {
 public:
  virtual ~Window() = default;
  virtual void SetWindowText(const QString& text) = 0;
  virtual QString GetWindowText() const = 0;
  virtual QWidget* Widget() = 0;
};

class Application : public CommandTarget {
 public:
  Application() = default;
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  Window* m_pMainWnd = nullptr;
  int m_nCmdShow = 0;
};

}  // namespace platform
