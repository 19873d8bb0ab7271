// SPDX-License-Identifier: GPL-3.0-or-later
#include "solvers/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <thread>

#include "formats/layout.h"

namespace kestrane::solver {

namespace {

std::string lockName() { return std::string(formats::kConditionFile) + ".lock"; }

std::string waitWords(std::chrono::milliseconds wait) {
  if (wait.count() % 1000 == 0) return std::to_string(wait.count() / 1000) + " s";
  return std::to_string(wait.count()) + " ms";
}

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& directory, std::chrono::milliseconds wait) {
  const std::filesystem::path path = directory / lockName();
  // No O_TRUNC: the file holds nothing, and a run that holds the lock must not see it change.
  m_fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0666);
  if (m_fd < 0) return;
  const auto deadline = std::chrono::steady_clock::now() + wait;
  auto pause = std::chrono::milliseconds(1);
  while (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    if (error == EINTR) continue;
    if (error != EWOULDBLOCK || std::chrono::steady_clock::now() >= deadline) {
      ::close(m_fd);
      m_fd = -1;
      if (error != EWOULDBLOCK) return;  // a file system without locks: as without a lock file
      throw FolderBusy(lockName() + ": another run of qos or search in this folder held it for " +
                       waitWords(wait) + "; nothing was changed (run again when it has ended)");
    }
    std::this_thread::sleep_for(pause);
    pause = std::min(pause * 2, std::chrono::milliseconds(50));
  }
}

FolderLock::~FolderLock() {
  if (m_fd >= 0) ::close(m_fd);  // closing the last descriptor releases the lock
}

}  // namespace kestrane::solver
