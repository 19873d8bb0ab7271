// SPDX-License-Identifier: GPL-3.0-or-later
#include "solvers/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "formats/posix_file.h"
#include "solvers/input_error.h"

namespace kestrane::solver {

bool removeFile(const std::filesystem::path& path) {
  struct stat st {};
  // Nothing there, or nothing to be seen; and what is no regular file is no earlier answer.
  if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  if (::unlink(path.c_str()) == 0) return true;
  if (errno == ENOENT) return false;
  throw std::runtime_error(path.filename().string() + ": the earlier file cannot be removed (" +
                           std::strerror(errno) + ")");
}

bool sameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
  std::error_code error;
  if (std::filesystem::equivalent(a, b, error)) return true;
  if (std::filesystem::exists(a, error) && std::filesystem::exists(b, error)) return false;
  const std::filesystem::path ca = std::filesystem::weakly_canonical(a, error);
  if (error) return a.lexically_normal() == b.lexically_normal();
  const std::filesystem::path cb = std::filesystem::weakly_canonical(b, error);
  return !error && ca == cb;
}

namespace {

[[noreturn]] void fail(const std::string& displayName, const char* step,
                       const std::string& reason) {
  throw InputError(displayName, 0, std::string("cannot be ") + step + " (" + reason + ")");
}

// Opens the file without blocking, and only a regular file: a FIFO or a device would keep the
// program waiting. The descriptor is the caller's to close; `size` gets the file's size.
int openRegularFile(const std::filesystem::path& path, const std::string& displayName,
                    std::uintmax_t* size) {
  formats::FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (fd.get() < 0) fail(displayName, "opened", std::strerror(errno));
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) fail(displayName, "read", std::strerror(errno));
  if (S_ISDIR(st.st_mode)) fail(displayName, "read", std::strerror(EISDIR));
  if (!S_ISREG(st.st_mode)) fail(displayName, "opened", "not a regular file");
  *size = static_cast<std::uintmax_t>(st.st_size);
  return fd.release();
}

}  // namespace

void requireReadable(const std::filesystem::path& path, const std::string& displayName) {
  std::uintmax_t size = 0;
  const formats::FileDescriptor fd(openRegularFile(path, displayName, &size));
}

std::string readTextFile(const std::filesystem::path& path, const std::string& displayName) {
  std::uintmax_t size = 0;
  const formats::FileDescriptor fd(openRegularFile(path, displayName, &size));
  std::string text, reason;
  if (!formats::ReadToEnd(fd.get(), static_cast<std::size_t>(size), text.max_size(), &text,
                          &reason))
    fail(displayName, "read", reason);
  return text;
}

void readTextBlocks(const std::filesystem::path& path, const std::string& displayName,
                    const std::function<void(std::uintmax_t)>& onSize,
                    const std::function<void(std::string_view)>& onBlock) {
  std::uintmax_t size = 0;
  const formats::FileDescriptor fd(openRegularFile(path, displayName, &size));
  onSize(size);
  // A block small enough to stay in the cache while its lines are read; a longer line makes it
  // grow.
  std::vector<char> buffer(std::size_t{1} << 18);
  std::size_t filled = 0;
  for (;;) {
    if (filled == buffer.size()) buffer.resize(buffer.size() * 2);
    const ssize_t n = ::read(fd.get(), buffer.data() + filled, buffer.size() - filled);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) fail(displayName, "read", std::strerror(errno));
    if (n == 0) break;
    const std::size_t before = filled;
    filled += static_cast<std::size_t>(n);
    // What is held from before holds no line end: the block ends at the last one that came in.
    std::size_t end = filled;
    while (end > before && buffer[end - 1] != '\n') --end;
    if (end == before) continue;
    onBlock(std::string_view(buffer.data(), end));
    std::memmove(buffer.data(), buffer.data() + end, filled - end);
    filled -= end;
  }
  if (filled > 0) onBlock(std::string_view(buffer.data(), filled));
}

}  // namespace kestrane::solver
