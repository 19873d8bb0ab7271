// SPDX-License-Identifier: GPL-3.0-or-later
#include "solvers/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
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

namespace {

// Whether fd is still the file that `path` names (the run that held the lock may have removed it
// just before letting go, and a new one may stand there).
bool stillNamed(int fd, const std::filesystem::path& path) {
  struct stat held {
  }, named{};
  return ::fstat(fd, &held) == 0 && ::stat(path.c_str(), &named) == 0 &&
         held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& directory, std::chrono::milliseconds wait)
    : m_path(directory / lockName()) {
  const auto deadline = std::chrono::steady_clock::now() + wait;
  auto pause = std::chrono::milliseconds(1);
  for (;;) {
    m_fd = ::open(m_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0666);
    if (m_fd < 0) return;
    if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0) {
      if (stillNamed(m_fd, m_path)) return;
    } else if (errno != EWOULDBLOCK && errno != EINTR) {
      release(false);  // a file system without locks: as without a lock file
      return;
    }
    release(false);
    if (std::chrono::steady_clock::now() >= deadline)
      throw FolderBusy(lockName() + ": another run of qos or search in this folder held it for " +
                       waitWords(wait) + "; nothing was changed (run again when it has ended)");
    std::this_thread::sleep_for(pause);
    pause = std::min(pause * 2, std::chrono::milliseconds(50));
  }
}

FolderLock::~FolderLock() { release(true); }

void FolderLock::release(bool remove) {
  if (m_fd < 0) return;
  // Removed while still held, so that no run can lock it after this one lets go and then see
  // another run lock a new file of the same name.
  if (remove) ::unlink(m_path.c_str());
  ::close(m_fd);  // closing the last descriptor releases the lock
  m_fd = -1;
}

}  // namespace kestrane::solver
