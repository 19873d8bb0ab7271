// SPDX-License-Identifier: GPL-3.0-or-later
// The process's current directory and the names of picked files: data files are named without
// a folder and found in the current directory, which the open-file dialogs move.
#pragma once

#include <QString>
#include <optional>
#include <string>

namespace platform {

QString CurrentDirectory();
// The current directory as the system names it, bytes that need not be UTF-8.
std::string CurrentDirectoryBytes();
// The folder named by `bytes` as a path Qt can carry: its own name, or, when that name is not
// UTF-8 and so would not survive a QString, a name of the folder held open for the whole run.
// Start-up calls it once, for the folder the program was started in.
QString FolderPathOf(const std::string& bytes);
// Makes the file's folder the current directory, as an open-file dialog that is not told to
// keep it would; returns the file's name without its folder, or nullopt when the folder
// cannot be entered (the current directory is then unchanged).
std::optional<QString> EnterFolderOf(const QString& path);
QString AbsoluteFilePath(const QString& path);
bool CanReadFile(const QString& path);
// The file's identity, size and times, to tell whether it changed since it was last read;
// empty when there is no such file.
QString FileStamp(const QString& path);
// The same for a path in the system's bytes, which need not be UTF-8.
std::string FileStampBytes(const std::string& path);
// Now, as the file system's clock gives the times it stamps files with (nanoseconds since the
// epoch), and the time the file was last written, or nullopt when there is no such file.
qint64 FileClockNowNs();
std::optional<qint64> ModifiedNs(const std::string& path);
// The size of the file in bytes, or nullopt when there is no such file.
std::optional<qint64> FileSize(const std::string& path);

}  // namespace platform
