// SPDX-License-Identifier: GPL-3.0-or-later
// The plainest floor of start-up and memory: a Qt 6 main window with one menu and a status bar,
// maximised, and nothing else (no Japanese titles, so no CJK font is looked up; no central
// widget). What any Qt Widgets program pays before it does anything of its own.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle("Plain");
  window.menuBar()->addMenu("File")->addAction("Quit", &app, &QApplication::quit);
  window.statusBar()->showMessage("Ready");
  if (QScreen* screen = window.screen()) window.setGeometry(screen->availableGeometry());
  window.showMaximized();
  return app.exec();
}
