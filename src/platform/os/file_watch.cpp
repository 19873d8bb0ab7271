// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/os/file_watch.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>

namespace platform {

// Watch sets up a new QFileSystemWatcher over the current folder and the named files, with one
// handler for both of its signals. Each notice restores lost watches, then calls changed_. Rewatch
// needs a live watcher_, so it runs only between Watch and Stop.
FileWatch::FileWatch(std::function<void()> changed) : changed_(std::move(changed)) {}

FileWatch::~FileWatch() = default;

void FileWatch::Watch(const QStringList& fileNames) {
  Stop();
  watcher_ = std::make_unique<QFileSystemWatcher>();
  names_ = {QDir::currentPath()};
  for (const QString& name : fileNames)
    if (!name.isEmpty()) names_ << QFileInfo(name).absoluteFilePath();
  // Rewatch comes first, so a replaced file is already watched again when changed_ looks at it.
  const auto heard = [this] {
    Rewatch();
    changed_();
  };
  QObject::connect(watcher_.get(), &QFileSystemWatcher::fileChanged, heard);
  QObject::connect(watcher_.get(), &QFileSystemWatcher::directoryChanged, heard);
  Rewatch();
}

void FileWatch::Stop() {
  watcher_.reset();
  names_.clear();
}

void FileWatch::Rewatch() {
  // A renamed-over or new file is a new inode: watch it again under its name.
  const QStringList watched = watcher_->files() + watcher_->directories();
  // A missing name is skipped; the folder's notice leads back here once it appears.
  for (const QString& name : names_)
    if (!watched.contains(name) && QFileInfo::exists(name)) watcher_->addPath(name);
}

}  // namespace platform
