// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/os/termination_signals.h"

#include <signal.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>

namespace platform {
namespace {

sigset_t TerminationSignals() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGINT);
  sigaddset(&set, SIGTERM);
  sigaddset(&set, SIGHUP);
  return set;
}

}  // namespace

void HoldTerminationSignals() {
  const sigset_t set = TerminationSignals();
  // This changes the calling thread's mask only; threads it starts later inherit it. A blocked
  // signal stays pending instead of ending the process.
  pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

bool QuitOnTerminationSignals() {
  QCoreApplication* app = QCoreApplication::instance();
  const sigset_t set = TerminationSignals();
  // A descriptor the loop watches, not a handler: nothing runs in a signal's context.
  const int fd = ::signalfd(-1, &set, SFD_NONBLOCK | SFD_CLOEXEC);
  if (!app || fd < 0) {
    pthread_sigmask(SIG_UNBLOCK, &set, nullptr);  // their usual effect, rather than none
    return false;
  }
  auto* notifier = new QSocketNotifier(fd, QSocketNotifier::Read, app);
  QObject::connect(notifier, &QSocketNotifier::activated, app, [fd] {
    signalfd_siginfo info{};
    // Emptied in a loop because several signals can be waiting, say SIGINT and SIGTERM; one quit
    // answers them all. The descriptor does not block, so the last read fails and ends the loop.
    while (::read(fd, &info, sizeof info) == static_cast<ssize_t>(sizeof info)) {
    }
    QCoreApplication::quit();
  });
  return true;
}

int TakeTerminationSignal() {
  const sigset_t set = TerminationSignals();
  // A zero timeout makes the call a poll: with nothing pending it returns -1 at once, which
  // becomes 0 below.
  const timespec now{};
  const int signal = ::sigtimedwait(&set, nullptr, &now);
  return signal > 0 ? signal : 0;
}

}  // namespace platform
