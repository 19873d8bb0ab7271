// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-file reads for the solvers' strict reading: a file that cannot be read is an input error.
// Writes go through formats::WriteFileAtomically.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace kestrane::solver {

// Throws InputError naming `displayName` when the file cannot be opened or read, or is no regular
// file (a FIFO or a device would keep the program waiting).
std::string readTextFile(const std::filesystem::path& path, const std::string& displayName);

// Throws InputError as readTextFile does when the file cannot be opened or is no regular file;
// reads nothing.
void requireReadable(const std::filesystem::path& path, const std::string& displayName);

// Reads the file a block of whole lines at a time (the last block ends where the file does, with a
// line end or without), so that a large file is never held whole: `onBlock` gets each block,
// after `onSize` has been told the file's size. Only a regular file is read. Throws InputError
// naming `displayName` when the file cannot be opened or read, or is no regular file.
void readTextBlocks(const std::filesystem::path& path, const std::string& displayName,
                    const std::function<void(std::uintmax_t)>& onSize,
                    const std::function<void(std::string_view)>& onBlock);

// Removes the file if it is there and is a regular file, so that no earlier answer is left in its
// place; returns whether there was one (a FIFO, a folder or a link by that name is left alone).
// Throws std::runtime_error in words when it is there and cannot be removed.
bool removeFile(const std::filesystem::path& path);

// Whether the two names are one file: the same file where both exist (a link, "./x", a hard
// link), else the same name once "." and ".." and the links of the folders are resolved.
bool sameFile(const std::filesystem::path& a, const std::filesystem::path& b);

}  // namespace kestrane::solver
