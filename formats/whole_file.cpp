#include "formats/whole_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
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
    temp = path;
    temp += ".tmp." + std::to_string(::getpid()) + "." + std::to_string(attempt);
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
    throw std::runtime_error(name + ": cannot be written (" +
                             Reason(written ? errno : writeError) + ")");
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    const int error = errno;
    ::unlink(temp.c_str());
    throw std::runtime_error(name + ": cannot be replaced (" + Reason(error) + ")");
  }
}

}  // namespace formats
