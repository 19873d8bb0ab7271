// SPDX-License-Identifier: GPL-3.0-or-later
// Whole files: read at once, and written to a temporary file beside the target that is flushed to
// the disk and then renamed over it, so a reader never sees a half-written file, a failed write
// (a full disk included) leaves the old file byte for byte as it was, and a crash just after the
// rename leaves the new file or the old one, never an empty one.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace formats {

// The file's bytes; false with the reason in words ("No such file or directory") when it cannot
// be opened or read. `failedStep` says which: "opened" or "read".
bool ReadWholeFile(const std::filesystem::path& path, std::string* text, std::string* reason,
                   const char** failedStep);

// Which step of an atomic write failed.
enum class WriteStep {
  kNotRegular,   // the name is a folder, FIFO, device, socket or a link to one (or to nothing)
  kNotWritable,  // the existing file may not be written by this user (read-only)
  kCreate,       // the temporary file beside it could not be made
  kWrite,        // writing, flushing or closing the temporary file failed (a full disk)
  kReplace,      // the rename over the target failed
};

// A failed atomic write: what() is "NAME: cannot ... (reason)"; the full path, the step and the
// errno value (0 when there is none, as for a FIFO) let a caller say it in its own words.
class WriteFailure : public std::runtime_error {
 public:
  WriteFailure(std::filesystem::path path, WriteStep step, int error, const std::string& what);
  const std::filesystem::path& path() const { return path_; }
  WriteStep step() const { return step_; }
  int error() const { return error_; }
  // For kNotRegular: "a folder", "a FIFO", "a device", "a socket", "a link to nothing".
  const std::string& kind() const { return kind_; }
  void setKind(std::string kind) { kind_ = std::move(kind); }

 private:
  std::filesystem::path path_;
  WriteStep step_;
  int error_;
  std::string kind_;
};

// Files that land together, each written whole: every file is first written to its temporary
// beside its target (Stage) and flushed to the disk (Sync), and only then renamed over its target,
// one by one in the order staged (ReplaceNext); each folder is flushed once after the last rename
// (SyncFolders). So a crash at any moment leaves each target the old file or the new one, whole;
// renames in one folder become durable in their order on a journalling file system (ext4), and
// together at the latest when SyncFolders returns. Two files of one folder cost three flushes
// (two files and the folder) instead of four. Each step throws WriteFailure as WriteFileAtomically
// does, and a failure in Stage or Sync leaves every target untouched. The temporary files not yet
// renamed are removed when the batch goes, on every way out.
class WriteTogether {
 public:
  WriteTogether();
  WriteTogether(const WriteTogether&) = delete;
  WriteTogether& operator=(const WriteTogether&) = delete;
  ~WriteTogether();

  // Checks the target as WriteFileAtomically does and writes `content` to a temporary beside it,
  // with the old file's mode, and asks the system to start writing it out; `content` may be
  // freed or reused once this returns.
  void Stage(const std::filesystem::path& path, std::string_view content);
  // Flushes every staged temporary to the disk and checks that it holds all of its content.
  void Sync();
  // Renames the next synced temporary over its target; false when none is left.
  bool ReplaceNext();
  // Flushes each folder of the renamed files once, making the renames durable. A folder that
  // cannot be flushed leaves the new files in place all the same, so this is not reported.
  void SyncFolders();

 private:
  struct Staged;
  std::vector<Staged> staged_;
  std::size_t replaced_ = 0;
};

// Writes `content` as the whole of `path`, or throws WriteFailure and leaves the old file, if
// any, as it was. Only a regular file or a missing name is replaced; a link is followed and the
// file it names is replaced, so the link stays. An existing file keeps its mode (and, for root,
// its owner); one this user could not write (no write permission, root included) is refused. The
// temporary file (NAME.tmp.PID.ATTEMPT) is removed on every way out; only a process killed while
// writing leaves it behind.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view content);

// Removes the temporary files that WriteFileAtomically left beside `path` in processes that are no
// longer running; those of running processes, this one's included, are left alone.
void RemoveStaleTemporaries(const std::filesystem::path& path);

}  // namespace formats
