// SPDX-License-Identifier: GPL-3.0-or-later
// The application object: Qt's, with every event it delivers guarded in this one place. Whatever
// a handler lets out (an exception from a context-menu action, a key, the pointer, a paint, a
// timer, the end of a started program) ends that handler with the report a command's failure
// gets, in the environment it is given, and the program goes on: nothing thrown from the event
// loop ends the program.
#pragma once

#include <QApplication>
#include <exception>

namespace platform {

class Env;

class GuardedApplication : public QApplication {
 public:
  GuardedApplication(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;

  // Where the reports are shown (not owned); while there is none (before the run's environment
  // is made, and after it is gone) a failure goes to standard error.
  void ReportIn(Env* env) { env_ = env; }

 private:
  void Report(const std::exception_ptr& failure);
  // A failure while the report of another is up (a paint that fails each time the box uncovers
  // it) goes to standard error only, so reports never pile up.
  bool reporting_ = false;
  Env* env_ = nullptr;
};

}  // namespace platform
