// SPDX-License-Identifier: GPL-3.0-or-later
#include "interrupt_watch.h"

#include <pthread.h>

#include <ctime>

namespace kestrane::judge {

InterruptWatch::InterruptWatch(ProcessGroups& groups) : m_groups(groups) {
  sigemptyset(&m_signals);
  for (int s : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&m_signals, s);
  ::pthread_sigmask(SIG_BLOCK, &m_signals, &m_before);
  m_thread = std::thread([this] {
    while (!m_done) {
      const timespec tenth{0, 100'000'000};
      const int s = ::sigtimedwait(&m_signals, nullptr, &tenth);
      if (s > 0 && m_done) return;  // the destructor's wake-up
      if (s > 0) {
        m_signal = s;
        m_groups.endAll();
        return;
      }
    }
  });
}

InterruptWatch::~InterruptWatch() {
  m_done = true;
  // Woken now rather than at its next tenth of a second, which every run would wait for.
  ::pthread_kill(m_thread.native_handle(), SIGINT);
  m_thread.join();
  ::pthread_sigmask(SIG_SETMASK, &m_before, nullptr);
}

void InterruptWatch::check() const {
  if (const int s = m_signal) throw Interrupted(s);
}

}  // namespace kestrane::judge
