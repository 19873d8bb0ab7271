// Line-oriented text files in the process's current directory, opened the two ways the
// program needs: a constructor that throws FileException when the file cannot be opened (the
// command router reports it), and a default constructor followed by Open() that returns false.
#pragma once

#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

class FileException : public std::runtime_error {
 public:
  FileException(std::string fileName, std::string reason);
  const std::string& FileName() const { return fileName_; }
  const std::string& Reason() const { return reason_; }

 private:
  std::string fileName_;
  std::string reason_;
};

class TextFile {
 public:
  enum class Mode { Read, CreateWrite };

  TextFile() = default;
  // Throws FileException when the file cannot be opened.
  TextFile(const std::string& fileName, Mode mode);
  ~TextFile();
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;

  bool Open(const std::string& fileName, Mode mode);
  bool IsOpen() const { return file_ != nullptr; }
  // Next line without its line end; CR LF and a bare LF read alike. False at the end of the
  // file when nothing was left to read, so a last line without a line end still counts.
  bool ReadString(std::string& line);
  // Writes the text as it stands; false when the write failed.
  bool WriteString(std::string_view text);
  // Closes the file; false when buffered data could not be written.
  bool Close();

 private:
  std::FILE* file_ = nullptr;
};

}  // namespace platform
