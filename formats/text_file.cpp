// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>

#include "formats/posix_file.h"

namespace formats {
namespace {

// Loads a whole regular file into memory under a size and a line-length bound, then hands it out
// line by line. Open checks the file type, the reported size, the bytes really read and the length
// of each line, in that order. The content and the reading flag are set only after the last check
// passes, so ReadString finds nothing after a failed Open. The throwing constructor runs the same
// Open and turns the stored error into a FileException.
constexpr const char* kNotRegular = "not a regular file";
constexpr const char* kTooLarge = "file too large";

bool IsRegular(int fd, struct stat* st, std::string* reason) {
  if (::fstat(fd, st) != 0) {
    *reason = std::strerror(errno);
    return false;
  }
  if (!S_ISREG(st->st_mode)) {
    *reason = S_ISDIR(st->st_mode) ? std::strerror(EISDIR) : kNotRegular;
    return false;
  }
  return true;
}

// The number (from 1) of the first line over the bound, or 0 when every line is within it.
std::size_t FirstLongLine(std::string_view text) {
  std::size_t start = 0;
  for (std::size_t number = 1; start < text.size(); ++number) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    if (end - start > kMaxLineBytes) return number;
    // Without a final newline this steps one past the size, which ends the loop: for "a\nb" start
    // goes 0, 2, 4.
    start = end + 1;
  }
  return 0;
}

}  // namespace

FileException::FileException(std::string fileName, std::string reason, std::size_t longLine)
    : std::runtime_error(fileName + ": " + reason),
      fileName_(std::move(fileName)),
      reason_(std::move(reason)),
      longLine_(longLine) {}

int OpenRegularFile(const std::string& fileName, std::string* reason) {
  FileDescriptor fd(::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (fd.get() < 0) {
    *reason = std::strerror(errno);
    return -1;
  }
  struct stat st {};
  if (!IsRegular(fd.get(), &st, reason)) return -1;
  // Hands ownership to the caller; on the earlier returns the destructor closes the descriptor.
  return fd.release();
}

TextFile::TextFile(const std::string& fileName, Mode mode) {
  if (!Open(fileName, mode)) throw FileException(fileName, error_, longLine_);
}

TextFile::~TextFile() { Close(); }

bool TextFile::Open(const std::string& fileName, Mode) {
  Close();
  error_.clear();
  longLine_ = 0;
  FileDescriptor fd(OpenRegularFile(fileName, &error_));
  if (fd.get() < 0) return false;
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) {
    error_ = std::strerror(errno);
    return false;
  }
  // Refuses by the reported size before reading anything; ReadToEnd gets the same bound because
  // the file may grow or report too small a size.
  if (static_cast<std::uintmax_t>(st.st_size) > kMaxFileBytes) {
    error_ = kTooLarge;
    return false;
  }
  std::string text;
  if (!ReadToEnd(fd.get(), static_cast<std::size_t>(st.st_size), kMaxFileBytes, &text, &error_))
    return false;
  // The line end's CR counts as part of the line here: the bound is on what was stored.
  if ((longLine_ = FirstLongLine(text)) != 0) {
    error_ = "line " + std::to_string(longLine_) + " too long";
    return false;
  }
  data_ = std::move(text);
  pos_ = 0;
  reading_ = true;
  return true;
}

bool TextFile::ReadString(std::string& line) {
  line.clear();
  if (!reading_ || pos_ >= data_.size()) return false;
  std::size_t end = data_.find('\n', pos_);
  // Taken before end is clamped. For "a\r\nbc" the first call has end 2 and next 3, the second
  // reaches the size, 5, and a third returns false.
  const std::size_t next = end == std::string::npos ? data_.size() : end + 1;
  if (end == std::string::npos) end = data_.size();
  line.assign(data_, pos_, end - pos_);
  pos_ = next;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

void TextFile::Close() {
  data_.clear();
  // clear() alone may keep the capacity, which can be as large as the biggest file allowed.
  data_.shrink_to_fit();
  pos_ = 0;
  reading_ = false;
}

bool ReadToEnd(int fd, std::size_t sizeHint, std::size_t limit, std::string* out,
               std::string* reason) {
  out->clear();
  out->reserve(sizeHint < limit ? sizeHint : limit);
  char buffer[1 << 16];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      *reason = std::strerror(errno);
      return false;
    }
    if (n == 0) return true;
    // Tested before the append, so out never exceeds the limit; a file of exactly limit bytes
    // passes, as the next read returns 0.
    if (out->size() + static_cast<std::size_t>(n) > limit) {
      *reason = kTooLarge;
      return false;
    }
    out->append(buffer, static_cast<std::size_t>(n));
  }
}

}  // namespace formats
