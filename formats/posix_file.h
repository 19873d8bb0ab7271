// SPDX-License-Identifier: GPL-3.0-or-later
// The descriptor-level pieces the text file and the whole-file functions share: a descriptor
// closed on every way out, and a read to the end of a file within a bound.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <string>
#include <utility>

namespace formats {

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  FileDescriptor& operator=(FileDescriptor&& other) noexcept {
    std::swap(fd_, other.fd_);
    return *this;
  }
  int get() const { return fd_; }
  int release() { return std::exchange(fd_, -1); }

 private:
  int fd_;
};

// Reads to the end of the file, at most `limit` bytes; false with the reason in words on a read
// error or when the file holds more ("file too large").
bool ReadToEnd(int fd, std::size_t sizeHint, std::size_t limit, std::string* out,
               std::string* reason);

}  // namespace formats
