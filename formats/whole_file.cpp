// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/whole_file.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <utility>

#include "formats/posix_file.h"

namespace formats {

namespace {

std::string Reason(int error) { return std::strerror(error); }

bool WriteAll(int fd, std::string_view content) {
  while (!content.empty()) {
    const ssize_t n = ::write(fd, content.data(), content.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    content.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// The temporary file beside `path` of one process.
std::filesystem::path TemporaryPath(const std::filesystem::path& path, long pid, int attempt) {
  std::filesystem::path temp = path;
  temp += ".tmp." + std::to_string(pid) + "." + std::to_string(attempt);
  return temp;
}

// The process id in a temporary file name of `name` (NAME.tmp.PID.ATTEMPT), if it is one.
std::optional<long> TemporaryOwner(const std::string& candidate, const std::string& name) {
  const std::string prefix = name + ".tmp.";
  if (candidate.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
  const std::string_view rest = std::string_view(candidate).substr(prefix.size());
  const std::size_t dot = rest.find('.');
  auto digits_only = [](std::string_view s) {
    return !s.empty() && s.size() <= 9 &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  if (dot == std::string_view::npos || !digits_only(rest.substr(0, dot)) ||
      !digits_only(rest.substr(dot + 1)))
    return std::nullopt;
  return std::stol(std::string(rest.substr(0, dot)));
}

}  // namespace

bool ReadWholeFile(const std::filesystem::path& path, std::string* text, std::string* reason,
                   const char** failedStep) {
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) {
    *reason = Reason(errno);
    *failedStep = "opened";
    return false;
  }
  if (!ReadToEnd(fd.get(), 0, text->max_size(), text, reason)) {
    *failedStep = "read";
    return false;
  }
  return true;
}

void WriteFileAtomically(const std::filesystem::path& path, std::string_view content) {
  const std::string name = path.filename().string();
  std::filesystem::path temp;
  FileDescriptor fd(-1);
  // A name left over by a process that died with our number is passed over.
  for (int attempt = 0; attempt < 100 && fd.get() < 0; ++attempt) {
    temp = TemporaryPath(path, ::getpid(), attempt);
    fd = FileDescriptor(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (fd.get() < 0 && errno != EEXIST) break;
  }
  if (fd.get() < 0) {
    const int error = errno;
    throw std::runtime_error(name + ": cannot create " + temp.filename().string() + " (" +
                             Reason(error) + ")");
  }
  const bool written = WriteAll(fd.get(), content);
  const int writeError = errno;
  const bool closed = ::close(fd.release()) == 0;
  if (!written || !closed) {
    ::unlink(temp.c_str());
    throw std::runtime_error(name + ": cannot be written (" + Reason(written ? errno : writeError) +
                             ")");
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    const int error = errno;
    ::unlink(temp.c_str());
    throw std::runtime_error(name + ": cannot be replaced (" + Reason(error) + ")");
  }
}

void RemoveStaleTemporaries(const std::filesystem::path& path) {
  const std::string name = path.filename().string();
  const std::filesystem::path directory = path.has_parent_path() ? path.parent_path() : ".";
  std::error_code error;
  for (std::filesystem::directory_iterator it(directory, error), end; !error && it != end;
       it.increment(error)) {
    const std::optional<long> owner = TemporaryOwner(it->path().filename().string(), name);
    if (owner && *owner != ::getpid() && ::kill(static_cast<pid_t>(*owner), 0) != 0 &&
        errno == ESRCH)
      ::unlink(it->path().c_str());
  }
}

}  // namespace formats
