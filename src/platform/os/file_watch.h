// SPDX-License-Identifier: GPL-3.0-or-later
// Hearing that files change, from the system's own notices (inotify) rather than by looking
// again and again: a window that shows an experiment wakes only when something happened. A
// file replaced by a rename (as every atomic write does) is heard through its folder and
// watched again under its name.
#pragma once

#include <QStringList>
#include <functional>
#include <memory>

class QFileSystemWatcher;

namespace platform {

class FileWatch {
 public:
  // `changed` is called on the event loop after any of the watched names may have changed;
  // it may be called when nothing did.
  explicit FileWatch(std::function<void()> changed);
  ~FileWatch();
  FileWatch(const FileWatch&) = delete;
  FileWatch& operator=(const FileWatch&) = delete;

  // Files in the current folder and the folder itself; a name that does not exist yet is heard
  // of when it appears.
  void Watch(const QStringList& fileNames);
  void Stop();
  bool Watching() const { return !names_.isEmpty(); }

 private:
  void Rewatch();

  std::function<void()> changed_;
  std::unique_ptr<QFileSystemWatcher> watcher_;
  QStringList names_;  // absolute
};

}  // namespace platform
