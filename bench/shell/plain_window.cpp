// SPDX-License-Identifier: GPL-3.0-or-later
// The plainest floor of start-up and memory: a Qt 6 main window with one menu and a status bar,
// maximised, and nothing else (no Japanese titles, so no CJK font is looked up; no central
// widget). What any Qt Widgets program pays before it does anything of its own.
//
// With --paint-once it is the floor of script mode: on the offscreen platform, the size that
// script mode gives its window (1280 x 1024), it quits as soon as its window has painted once.
#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <cstring>

namespace {

// Quits once the window it watches has been painted.
class QuitAfterPaint : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint)
      QMetaObject::invokeMethod(qApp, &QApplication::quit, Qt::QueuedConnection);
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

int main(int argc, char** argv) {
  const bool once = argc > 1 && std::strcmp(argv[1], "--paint-once") == 0;
  if (once) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle("Plain");
  window.menuBar()->addMenu("File")->addAction("Quit", &app, &QApplication::quit);
  window.statusBar()->showMessage("Ready");
  QuitAfterPaint quit;
  if (once) {
    window.installEventFilter(&quit);
    window.setGeometry(0, 0, 1280, 1024);
    window.show();
  } else {
    if (QScreen* screen = window.screen()) window.setGeometry(screen->availableGeometry());
    window.showMaximized();
  }
  return app.exec();
}
