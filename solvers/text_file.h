// Whole-file reads and writes. Writes go to a temporary file beside the target and are renamed
// over it, so a reader never sees a half-written file and a failed write leaves the old one intact.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace kestrane::solver {

// Throws InputError naming `displayName` when the file cannot be read.
std::string readTextFile(const std::filesystem::path& path, const std::string& displayName);

// Throws std::runtime_error in words when the file cannot be written.
void writeFileAtomically(const std::filesystem::path& path, std::string_view content);

}  // namespace kestrane::solver
