// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of start-up, memory and idleness: a minimal Qt 6 main window with the same face as
// the program's (the same size, the same menu bar titles, a status bar with its idle text) and
// nothing behind it.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle("Minimal");
  for (const char* title : {"ﾌｧｲﾙ(&F)", "表示(&V)", "実行(&R)", "パケット(&P)"})
    window.menuBar()->addMenu(QString::fromUtf8(title))->addAction("Item");
  for (const char* title : {"ノード配置、再配置(&N)", "ノード情報(&J)", "解法状況(&C)"})
    window.menuBar()->addAction(QString::fromUtf8(title));
  window.statusBar()->showMessage(QString::fromUtf8("ﾚﾃﾞｨ"));
  window.setCentralWidget(new QLabel);
  // Maximised as the program's window is, also where no window manager does it.
  if (QScreen* screen = window.screen()) window.setGeometry(screen->availableGeometry());
  window.showMaximized();
  return app.exec();
}
