// SPDX-License-Identifier: GPL-3.0-or-later
// Line-oriented text files in the process's current directory, opened the two ways the
// program needs: a constructor that throws FileException when the file cannot be opened (the
// command router reports it), and a default constructor followed by Open() that returns false.
//
// Only a regular file of bounded size is read, and it is read whole when it is opened: a
// folder, a FIFO, a device, a file over kMaxFileBytes, a line over kMaxLineBytes or a read
// error make a file that cannot be opened, so a reader never meets half a file.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace formats {

inline constexpr std::size_t kMaxFileBytes = std::size_t{256} << 20;
inline constexpr std::size_t kMaxLineBytes = std::size_t{1} << 20;

class FileException : public std::runtime_error {
 public:
  FileException(std::string fileName, std::string reason, std::size_t longLine = 0);
  const std::string& FileName() const { return fileName_; }
  const std::string& Reason() const { return reason_; }
  // The number (from 1) of the line over kMaxLineBytes that kept the file from opening, or 0.
  std::size_t LongLine() const { return longLine_; }

 private:
  std::string fileName_;
  std::string reason_;
  std::size_t longLine_ = 0;
};

// Opens `fileName` for reading without blocking (a FIFO or a device would) and only when it
// is a regular file; the descriptor, or -1 with the reason in `reason`.
int OpenRegularFile(const std::string& fileName, std::string* reason);

// Only read: the program writes its files whole or not at all, through WriteFileAtomically.
class TextFile {
 public:
  enum class Mode { Read };

  TextFile() = default;
  // Throws FileException when the file cannot be opened.
  TextFile(const std::string& fileName, Mode mode);
  ~TextFile();
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;

  bool Open(const std::string& fileName, Mode mode);
  bool IsOpen() const { return reading_; }
  // Why the last Open() failed, and the number of the line too long for it, if that was why.
  const std::string& Error() const { return error_; }
  std::size_t LongLine() const { return longLine_; }
  // Next line without its line end; CR LF and a bare LF read alike. False at the end of the
  // file when nothing was left to read, so a last line without a line end still counts.
  bool ReadString(std::string& line);
  void Close();

 private:
  bool reading_ = false;
  std::string data_;
  std::size_t pos_ = 0;
  std::string error_;
  std::size_t longLine_ = 0;
};

}  // namespace formats
