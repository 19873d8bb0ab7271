// SPDX-License-Identifier: GPL-3.0-or-later
// Whole files: read at once, and written to a temporary file beside the target that is then
// renamed over it, so a reader never sees a half-written file and a failed write leaves the old
// file intact.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace formats {

// The file's bytes; false with the reason in words ("No such file or directory") when it cannot
// be opened or read. `failedStep` says which: "opened" or "read".
bool ReadWholeFile(const std::filesystem::path& path, std::string* text, std::string* reason,
                   const char** failedStep);

// Throws std::runtime_error, naming the file and the reason in words, when the file cannot be
// written; the old file, if any, is then left as it was. The temporary file
// (NAME.tmp.PID.ATTEMPT) is removed on every way out; only a process killed while writing leaves
// it behind.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view content);

// Removes the temporary files that WriteFileAtomically left beside `path` in processes that are no
// longer running; those of running processes, this one's included, are left alone.
void RemoveStaleTemporaries(const std::filesystem::path& path);

}  // namespace formats
