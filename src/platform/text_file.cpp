#include "platform/text_file.h"

#include <cerrno>
#include <cstring>

namespace platform {

FileException::FileException(std::string fileName, std::string reason)
    : std::runtime_error(fileName + ": " + reason),
      fileName_(std::move(fileName)),
      reason_(std::move(reason)) {}

TextFile::TextFile(const std::string& fileName, Mode mode) {
  if (!Open(fileName, mode)) throw FileException(fileName, std::strerror(errno));
}

TextFile::~TextFile() { Close(); }

bool TextFile::Open(const std::string& fileName, Mode mode) {
  Close();
  // Binary mode: line ends are handled in ReadString, so CR LF and LF read the same
  // and what is written stays byte for byte what the caller gave.
  file_ = std::fopen(fileName.c_str(), mode == Mode::Read ? "rb" : "wb");
  return file_ != nullptr;
}

bool TextFile::ReadString(std::string& line) {
  line.clear();
  if (!file_) return false;
  bool any = false;
  for (int c; (c = std::fgetc(file_)) != EOF;) {
    any = true;
    if (c == '\n') break;
    line.push_back(static_cast<char>(c));
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return any;
}

bool TextFile::WriteString(std::string_view text) {
  if (!file_) return false;
  return std::fwrite(text.data(), 1, text.size(), file_) == text.size();
}

bool TextFile::Close() {
  if (!file_) return true;
  const bool ok = std::fclose(file_) == 0;
  file_ = nullptr;
  return ok;
}

}  // namespace platform
