// SPDX-License-Identifier: GPL-3.0-or-later
// What a dialog test runs in: a private temporary folder as the current directory (the data
// files live there; the previous directory comes back afterwards), a recording environment that
// starts no program, a fresh application context, and a main window that keeps its title.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>
#include <fstream>
#include <memory>
#include <string>

#include "data/app_context.h"
#include "dialogs/about_dlg.h"
#include "dialogs/node_info_dlg.h"
#include "dialogs/search_setup_dlg.h"
#include "dialogs/solve_status_dlg.h"
#include "dialogs/target_search_dlg.h"
#include "platform/framework/env.h"
#include "platform/framework/window.h"

namespace dialogs::testing {

class TitleWindow : public platform::Window {
 public:
  void SetWindowText(const QString& text) override { title = text; }
  QString GetWindowText() const override { return title; }
  QWidget* Widget() override { return nullptr; }
  QString title = "untouched";
};

class DialogWorld {
 public:
  DialogWorld() : previousDir_(QDir::currentPath()) {
    EXPECT_TRUE(dir_.isValid());
    EXPECT_TRUE(QDir::setCurrent(dir_.path()));
    env.fakeStart = true;
    env.SetApplication(&app_);
    app_.m_pMainWnd = &window;
  }
  ~DialogWorld() {
    app_.m_pMainWnd = nullptr;
    env.SetApplication(nullptr);
    QDir::setCurrent(previousDir_);
  }
  DialogWorld(const DialogWorld&) = delete;
  DialogWorld& operator=(const DialogWorld&) = delete;

  AppContext& Context() { return *context; }
  AppState& App() { return context->app; }
  QString Dir() const { return dir_.path(); }
  std::string Path(const std::string& name) const {
    return dir_.filePath(QString::fromStdString(name)).toStdString();
  }

  // Writes the bytes as given, relative to the test's folder.
  void Write(const std::string& name, const std::string& bytes) const {
    std::ofstream out(Path(name), std::ios::binary | std::ios::trunc);
    out << bytes;
  }
  std::string Read(const std::string& name) const {
    std::ifstream in(Path(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  bool Exists(const std::string& name) const {
    return QFileInfo::exists(QString::fromStdString(Path(name)));
  }

  platform::RecordingEnv env;
  TitleWindow window;
  // A fresh context for each test: its own state and tables, in the recording environment.
  std::unique_ptr<AppContext> context = std::make_unique<AppContext>(env);

 private:
  QString previousDir_;
  QTemporaryDir dir_;
  platform::Application app_;
};

// The dialog of template `id` (100, 131 to 134), not yet created; nullptr for any other id.
inline std::unique_ptr<platform::Dialog> MakeDialog(int id, AppContext& context) {
  switch (id) {
    case 100: return std::make_unique<CAboutDlg>(context.env);
    case 131: return std::make_unique<CSolveStatusDlg>(context);
    case 132: return std::make_unique<CSearchSetupDlg>(context);
    case 133: return std::make_unique<CTargetSearchDlg>(context);
    case 134: return std::make_unique<CNodeInfoDlg>(context);
  }
  return nullptr;
}

}  // namespace dialogs::testing
