// SPDX-License-Identifier: GPL-3.0-or-later
// One experiment at a time in a folder: a run of qos or search holds an exclusive lock (flock) on
// condition.dat.lock beside condition.dat from its first read to its last rename, so that two runs
// started at once cannot leave graph.dat from one and route.dat from the other. A run that finds
// the lock held waits a bounded time for it, and then gives up without touching any file. The
// holder removes the lock file before it lets go, and a run that then holds a removed file tries
// again, so no file is left behind and no two runs ever hold locks of one name.
#pragma once

#include <chrono>
#include <filesystem>
#include <stdexcept>

namespace kestrane::solver {

inline constexpr std::chrono::milliseconds kFolderLockWait{10000};

// Another run held the lock for the whole wait.
class FolderBusy : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class FolderLock {
 public:
  // Takes the lock of the experiment in `directory`, waiting at most `wait`. Throws FolderBusy
  // when it stays held. Where the lock file cannot be made (a folder this user cannot write),
  // the run goes on unlocked: it cannot write its answer there either, and says so itself.
  FolderLock(const std::filesystem::path& directory, std::chrono::milliseconds wait);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  bool held() const { return m_fd >= 0; }

 private:
  void release(bool remove);

  std::filesystem::path m_path;
  int m_fd = -1;
};

}  // namespace kestrane::solver
