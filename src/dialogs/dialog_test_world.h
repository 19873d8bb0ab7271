// What a dialog test runs in: a private temporary folder as the current directory (the data
// files live there; the previous directory comes back afterwards), a recording environment that
// starts no program, a fresh application state, and a main window that keeps its title.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>
#include <fstream>
#include <string>

#include "data/app_state.h"
#include "platform/env.h"
#include "platform/window.h"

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
  DialogWorld() : previousDir_(QDir::currentPath()), scoped_(env) {
    EXPECT_TRUE(dir_.isValid());
    EXPECT_TRUE(QDir::setCurrent(dir_.path()));
    env.fakeStart = true;
    TheApp() = AppState{};
    app_.m_pMainWnd = &window;
  }
  ~DialogWorld() {
    app_.m_pMainWnd = nullptr;
    TheApp() = AppState{};
    QDir::setCurrent(previousDir_);
  }
  DialogWorld(const DialogWorld&) = delete;
  DialogWorld& operator=(const DialogWorld&) = delete;

  QString Dir() const { return dir_.path(); }
  std::string Path(const std::string& name) const { return dir_.filePath(QString::fromStdString(name)).toStdString(); }

  // Writes the bytes as given, relative to the test's folder.
  void Write(const std::string& name, const std::string& bytes) const {
    std::ofstream out(Path(name), std::ios::binary | std::ios::trunc);
    out << bytes;
  }
  std::string Read(const std::string& name) const {
    std::ifstream in(Path(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  bool Exists(const std::string& name) const { return QFileInfo::exists(QString::fromStdString(Path(name))); }

  platform::RecordingEnv env;
  TitleWindow window;

 private:
  QString previousDir_;
  QTemporaryDir dir_;
  platform::ScopedEnv scoped_;
  platform::Application app_;
};

}  // namespace dialogs::testing
