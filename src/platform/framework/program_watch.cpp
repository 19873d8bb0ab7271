// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/framework/program_watch.h"

#include <QDir>
#include <QFile>

namespace platform {

// Drops listeners by id, names the files that gather standard error inside one temporary folder,
// and repeats a single tick through one timer that can be stopped and started again.
ProgramWatch::ProgramWatch() = default;
ProgramWatch::~ProgramWatch() = default;

void ProgramWatch::Forget(int id) {
  // Both maps draw ids from one counter, so at most one of these finds an entry.
  ended_.erase(id);
  started_.erase(id);
}

QByteArray ProgramWatch::NextErrorFile() {
  if (!errorFolder_)
    errorFolder_ = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/kestrane-XXXXXX");
  if (!errorFolder_->isValid()) return {};
  return QFile::encodeName(errorFolder_->path()) + '/' + QByteArray::number(++lastErrorFile_) +
         ".err";
}

// The period and tick of the first call stay in force; later ones are ignored.
void ProgramWatch::RunTimer(int periodMs, const std::function<void()>& tick) {
  if (!timer_) {
    timer_ = std::make_unique<QTimer>();
    timer_->setInterval(periodMs);
    QObject::connect(timer_.get(), &QTimer::timeout, tick);
  }
  if (!timer_->isActive()) timer_->start();
}

void ProgramWatch::StopTimer() {
  if (timer_) timer_->stop();
}

}  // namespace platform
