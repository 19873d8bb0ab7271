// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/whole_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <utility>

#include "formats/posix_file.h"

namespace formats {

namespace {

std::string Reason(int error) { return std::strerror(error); }

bool WriteAll(int fd, std::string_view content) {
  while (!content.empty()) {
    const ssize_t n = ::write(fd, content.data(), content.size());
    if (n < 0 && errno == EINTR) continue;
    if (n == 0) errno = EIO;
    if (n <= 0) return false;
    content.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// The temporary file beside `path` of one process.
std::filesystem::path TemporaryPath(const std::filesystem::path& path, long pid, int attempt) {
  std::filesystem::path temp = path;
  temp += ".tmp." + std::to_string(pid) + "." + std::to_string(attempt);
  return temp;
}

// The process id in a temporary file name of `name` (NAME.tmp.PID.ATTEMPT), if it is one.
std::optional<long> TemporaryOwner(const std::string& candidate, const std::string& name) {
  const std::string prefix = name + ".tmp.";
  if (candidate.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
  const std::string_view rest = std::string_view(candidate).substr(prefix.size());
  const std::size_t dot = rest.find('.');
  auto digits_only = [](std::string_view s) {
    // Nine digits at most keep the number within int and long, so std::stol below cannot throw.
    // For "route.dat.tmp.42.0" the rest is "42.0" and the owner 42; "42.0.1" is refused because
    // "0.1" is not all digits.
    return !s.empty() && s.size() <= 9 &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  if (dot == std::string_view::npos || !digits_only(rest.substr(0, dot)) ||
      !digits_only(rest.substr(dot + 1)))
    return std::nullopt;
  return std::stol(std::string(rest.substr(0, dot)));
}

// The file that a write to a name replaces: the name itself, or the file a link finally names.
struct Target {
  std::filesystem::path path;
  bool exists = false;
  struct stat status {};
};

WriteFailure NotRegular(const std::filesystem::path& path, const char* kind, int error) {
  const std::string why =
      error == EISDIR ? Reason(error) : std::string("not a regular file: ") + kind;
  WriteFailure failure(path, WriteStep::kNotRegular, error,
                       path.filename().string() + ": cannot be replaced (" + why + ")");
  failure.setKind(kind);
  return failure;
}

const char* KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

// Refuses anything but a regular file or a missing name: renaming over a FIFO or a device node
// would put a regular file in its place (as root, in place of /dev/null).
Target ResolveTarget(const std::filesystem::path& path) {
  Target t{path};
  if (::lstat(path.c_str(), &t.status) != 0) return t;  // missing: creating it says the rest
  if (S_ISLNK(t.status.st_mode)) {
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (!resolved || ::stat(resolved, &t.status) != 0) {
      const int error = errno;
      std::free(resolved);
      throw NotRegular(path, "a link to nothing", error);
    }
    t.path = resolved;
    std::free(resolved);
  }
  if (!S_ISREG(t.status.st_mode))
    throw NotRegular(path, KindOf(t.status.st_mode), S_ISDIR(t.status.st_mode) ? EISDIR : 0);
  t.exists = true;
  return t;
}

// Whether this user may write the file, as the permission bits say: root, whom access() lets
// write anything, is still refused a file that grants nobody a write.
bool MayWrite(const Target& t) {
  if (::faccessat(AT_FDCWD, t.path.c_str(), W_OK, AT_EACCESS) != 0) return false;
  if (::geteuid() == 0 && (t.status.st_mode & 0222) == 0) {
    errno = EACCES;
    return false;
  }
  return true;
}

// Writes the content and gives the file the old one's mode (and owner, where we may); 0, or the
// errno value of the step that failed.
int FillTemporary(int fd, const Target& target, std::string_view content) {
  if (!WriteAll(fd, content)) return errno != 0 ? errno : EIO;
  if (target.exists) {
    // Only root may give the file another's owner; anyone else makes it their own, as any
    // program that writes a new file does.
    if (::geteuid() == 0 && ::fchown(fd, target.status.st_uid, target.status.st_gid) != 0) {
    }
    if (::fchmod(fd, target.status.st_mode & 07777) != 0) return errno;
  }
  // Only a hint, so that the data goes out while the caller works on: the flush that follows
  // waits for less.
  (void)::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
  return 0;
}

// Flushes the file to the disk and closes it; 0, or the errno value of the step that failed.
// fsync rather than fdatasync: the mode given to a replacing file is metadata that fdatasync
// need not flush (and on ext4 both commit the same journal for a new file). The size is checked
// after the flush so that a write the file system cut short is not taken for a whole one.
int FlushTemporary(int fd, std::size_t size) {
  int error = 0;
  struct stat written {};
  if (::fsync(fd) != 0 || ::fstat(fd, &written) != 0)
    error = errno;
  else if (written.st_size != static_cast<off_t>(size))
    error = EIO;
  if (::close(fd) != 0 && error == 0) error = errno;
  return error;
}

std::filesystem::path FolderOf(const std::filesystem::path& file) {
  return file.has_parent_path() ? file.parent_path() : ".";
}

}  // namespace

bool ReadWholeFile(const std::filesystem::path& path, std::string* text, std::string* reason,
                   const char** failedStep) {
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) {
    *reason = Reason(errno);
    *failedStep = "opened";
    return false;
  }
  // No bound beyond what a string can hold, unlike TextFile. `text` is cleared only here, so a
  // failed open leaves it untouched.
  if (!ReadToEnd(fd.get(), 0, text->max_size(), text, reason)) {
    *failedStep = "read";
    return false;
  }
  return true;
}

WriteFailure::WriteFailure(std::filesystem::path path, WriteStep step, int error,
                           const std::string& what)
    : std::runtime_error(what), path_(std::move(path)), step_(step), error_(error) {}

struct WriteTogether::Staged {
  std::filesystem::path path;    // as the caller named it
  std::filesystem::path target;  // the file it names (a link followed)
  std::filesystem::path temp;
  std::size_t size = 0;
  int fd = -1;  // open until synced
  bool renamed = false;
};

WriteTogether::WriteTogether() = default;

WriteTogether::~WriteTogether() {
  for (Staged& s : staged_) {
    if (s.fd >= 0) ::close(s.fd);
    if (!s.renamed) ::unlink(s.temp.c_str());
  }
}

void WriteTogether::Stage(const std::filesystem::path& path, std::string_view content) {
  const Target target = ResolveTarget(path);
  const std::string name = path.filename().string();
  if (target.exists && !MayWrite(target)) {
    const int error = errno;
    throw WriteFailure(path, WriteStep::kNotWritable, error,
                       name + ": cannot be written (" + Reason(error) + ")");
  }
  std::filesystem::path temp;
  FileDescriptor fd(-1);
  // A name left over by a process that died with our number is passed over.
  for (int attempt = 0; attempt < 100 && fd.get() < 0; ++attempt) {
    temp = TemporaryPath(target.path, ::getpid(), attempt);
    fd = FileDescriptor(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (fd.get() < 0 && errno != EEXIST) break;
  }
  if (fd.get() < 0) {
    const int error = errno;
    throw WriteFailure(
        path, WriteStep::kCreate, error,
        name + ": cannot create " + temp.filename().string() + " (" + Reason(error) + ")");
  }
  if (const int error = FillTemporary(fd.get(), target, content); error != 0) {
    fd = FileDescriptor(-1);
    ::unlink(temp.c_str());
    throw WriteFailure(path, WriteStep::kWrite, error,
                       name + ": cannot be written (" + Reason(error) + ")");
  }
  staged_.push_back({path, target.path, std::move(temp), content.size(), fd.release()});
}

void WriteTogether::Sync() {
  for (Staged& s : staged_) {
    if (s.fd < 0) continue;
    if (const int error = FlushTemporary(std::exchange(s.fd, -1), s.size); error != 0)
      throw WriteFailure(
          s.path, WriteStep::kWrite, error,
          s.path.filename().string() + ": cannot be written (" + Reason(error) + ")");
  }
}

bool WriteTogether::ReplaceNext() {
  if (replaced_ == staged_.size()) return false;
  Staged& s = staged_[replaced_];
  if (s.fd >= 0) throw std::logic_error("WriteTogether: a file replaced before it was synced");
  // Checked again: what took the target's place since it was staged (a FIFO, say) is refused
  // now as it was then.
  (void)ResolveTarget(s.path);
  if (::rename(s.temp.c_str(), s.target.c_str()) != 0) {
    const int error = errno;
    throw WriteFailure(s.path, WriteStep::kReplace, error,
                       s.path.filename().string() + ": cannot be replaced (" + Reason(error) + ")");
  }
  s.renamed = true;
  ++replaced_;
  return true;
}

void WriteTogether::SyncFolders() {
  std::vector<std::filesystem::path> done;
  for (std::size_t i = 0; i < replaced_; ++i) {
    std::filesystem::path folder = FolderOf(staged_[i].target);
    if (std::find(done.begin(), done.end(), folder) != done.end()) continue;
    FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() >= 0) ::fsync(fd.get());
    done.push_back(std::move(folder));
  }
}

void WriteFileAtomically(const std::filesystem::path& path, std::string_view content) {
  WriteTogether file;
  file.Stage(path, content);
  file.Sync();
  file.ReplaceNext();
  file.SyncFolders();
}

void RemoveStaleTemporaries(const std::filesystem::path& path) {
  const std::string name = path.filename().string();
  // A bare file name has no parent path, and its temporaries lie in the current directory.
  const std::filesystem::path directory = path.has_parent_path() ? path.parent_path() : ".";
  std::error_code error;
  for (std::filesystem::directory_iterator it(directory, error), end; !error && it != end;
       it.increment(error)) {
    const std::optional<long> owner = TemporaryOwner(it->path().filename().string(), name);
    // Signal 0 delivers nothing and only asks whether the process exists. ESRCH alone means it is
    // gone; EPERM means it runs under another user, so its file stays.
    if (owner && *owner != ::getpid() && ::kill(static_cast<pid_t>(*owner), 0) != 0 &&
        errno == ESRCH)
      ::unlink(it->path().c_str());
  }
}

}  // namespace formats
