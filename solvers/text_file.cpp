#include "text_file.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "formats/whole_file.h"
#include "input_error.h"

namespace kestrane::solver {

void removeFile(const std::filesystem::path& path) {
  if (::unlink(path.c_str()) != 0 && errno != ENOENT)
    throw std::runtime_error(path.filename().string() + ": the earlier file cannot be removed (" +
                             std::strerror(errno) + ")");
}

std::string readTextFile(const std::filesystem::path& path, const std::string& displayName) {
  std::string text, reason;
  const char* step = "";
  if (!formats::ReadWholeFile(path, &text, &reason, &step))
    throw InputError(displayName, 0, std::string("cannot be ") + step + " (" + reason + ")");
  return text;
}

}  // namespace kestrane::solver
