// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/framework/guarded_application.h"

#include <cstdio>

#include "platform/framework/message_box.h"

namespace platform {

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    Report(std::current_exception());
    return false;
  }
}

void GuardedApplication::Report(const std::exception_ptr& failure) {
  if (reporting_) {
    std::fputs("kestrane: a handler failed while another failure was being reported\n", stderr);
    return;
  }
  if (!env_) {
    std::fputs("kestrane: a handler failed while no environment could report it\n", stderr);
    return;
  }
  reporting_ = true;
  RunHandler(*env_, [&] { std::rethrow_exception(failure); });
  reporting_ = false;
}

}  // namespace platform
