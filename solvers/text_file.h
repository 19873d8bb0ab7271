// Whole-file reads for the solvers' strict reading: a file that cannot be read is an input error.
// Writes go through formats::WriteFileAtomically.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace kestrane::solver {

// Throws InputError naming `displayName` when the file cannot be read.
std::string readTextFile(const std::filesystem::path& path, const std::string& displayName);

// Removes the file if it is there, so that a failure later on cannot leave an earlier answer in
// its place. Throws std::runtime_error in words when it is there and cannot be removed.
void removeFile(const std::filesystem::path& path);

}  // namespace kestrane::solver
