// Whole-file reads and writes. Writes go to a temporary file beside the target and are renamed
// over it, so a reader never sees a half-written file and a failed write leaves the old one intact.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace kestrane::solver {

// Throws InputError naming `displayName` when the file cannot be read.
std::string readTextFile(const std::filesystem::path& path, const std::string& displayName);

// Throws std::runtime_error in words when the file cannot be written. The temporary file is
// removed on every way out; only a killed process leaves it, for removeStaleTemporaries.
void writeFileAtomically(const std::filesystem::path& path, std::string_view content);

// Removes the file if it is there, so that a failure later on cannot leave an earlier answer in
// its place. Throws std::runtime_error in words when it is there and cannot be removed.
void removeFile(const std::filesystem::path& path);

// Removes the temporary files that writeFileAtomically left beside `path` in processes that are no
// longer running (killed while writing).
void removeStaleTemporaries(const std::filesystem::path& path);

}  // namespace kestrane::solver
