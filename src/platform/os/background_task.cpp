// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/os/background_task.h"

#include <QCoreApplication>
#include <QEvent>

namespace platform {

BackgroundTask::BackgroundTask() : receiver_(std::make_unique<QObject>()) {
  pool_.setMaxThreadCount(2);
}

BackgroundTask::~BackgroundTask() {
  Cancel();
  pool_.waitForDone();
}

void BackgroundTask::Cancel() {
  if (cancelled_) cancelled_->store(true);
  cancelled_.reset();
  ++generation_;
  busy_ = false;
}

void BackgroundTask::Start(Work work) {
  Cancel();
  auto cancelled = std::make_shared<std::atomic<bool>>(false);
  cancelled_ = cancelled;
  const unsigned generation = generation_;
  busy_ = true;
  QObject* receiver = receiver_.get();
  pool_.start([this, receiver, cancelled, generation, work = std::move(work)] {
    std::function<void()> deliver = work(*cancelled);
    if (cancelled->load()) return;
    // Queued to the receiver, which belongs to the window's thread; dropped if newer work began.
    QMetaObject::invokeMethod(
        receiver,
        [this, generation, deliver = std::move(deliver)] {
          if (generation != generation_) return;
          busy_ = false;
          cancelled_.reset();
          if (deliver) deliver();
        },
        Qt::QueuedConnection);
  });
}

bool BackgroundTask::WaitForIdle(int timeoutMs) {
  if (!busy_) return true;
  // Once the pool is done the result has been queued (work posts it before it ends).
  if (!pool_.waitForDone(timeoutMs)) return false;
  QCoreApplication::sendPostedEvents(receiver_.get(), QEvent::MetaCall);
  return !busy_;
}

}  // namespace platform
