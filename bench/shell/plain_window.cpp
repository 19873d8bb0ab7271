// SPDX-License-Identifier: GPL-3.0-or-later
// The plainest floor of start-up and memory: a Qt 6 main window with one menu and a status bar,
// maximised, and nothing else (no Japanese titles, so no CJK font is looked up; no central
// widget). What any Qt Widgets program pays before it does anything of its own.
// With --paint-once it quits after its first paint: the peer of the program's script mode (an
// empty script, offscreen), which also starts, paints once and ends.
#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <cstring>

namespace {

// Ends the event loop once the window has painted.
class QuitAfterPaint : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !quitting_) {
      quitting_ = true;
      QTimer::singleShot(0, qApp, &QApplication::quit);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool quitting_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle("Plain");
  window.menuBar()->addMenu("File")->addAction("Quit", &app, &QApplication::quit);
  window.statusBar()->showMessage("Ready");
  QuitAfterPaint quitAfterPaint;
  if (argc > 1 && std::strcmp(argv[1], "--paint-once") == 0)
    window.installEventFilter(&quitAfterPaint);
  if (QScreen* screen = window.screen()) window.setGeometry(screen->availableGeometry());
  window.showMaximized();
  return app.exec();
}
