// The floor of start-up, memory and idleness: a minimal Qt 6 main window, as the program's is,
// maximised, with a menu bar of a few menus and a status bar, and nothing else.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle("Minimal");
  for (const char* title : {"File", "Edit", "View", "Run", "Help"})
    window.menuBar()->addMenu(title)->addAction("Item");
  window.statusBar()->showMessage("Ready");
  window.setCentralWidget(new QLabel);
  window.showMaximized();
  return app.exec();
}
