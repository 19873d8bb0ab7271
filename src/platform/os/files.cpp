// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/os/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "formats/text_file.h"
#include "platform/os/byte_names.h"

namespace platform {

QString CurrentDirectory() { return QDir::currentPath(); }

std::string CurrentDirectoryBytes() {
  std::string path(256, '\0');
  while (::getcwd(path.data(), path.size()) == nullptr) {
    if (errno != ERANGE) return {};
    path.resize(path.size() * 2);
  }
  path.resize(std::strlen(path.c_str()));
  return path;
}

QString FolderPathOf(const std::string& bytes) {
  const QByteArray name(bytes.data(), static_cast<qsizetype>(bytes.size()));
  if (QFile::encodeName(QFile::decodeName(name)) == name) return QFile::decodeName(name);
  const int fd = ::open(name.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return QFile::decodeName(name);
  return QString("/proc/self/fd/%1").arg(fd);
}

std::optional<QString> EnterFolderOf(const QString& path) {
  // By the name's bytes: a folder or file whose name is not UTF-8 is entered and named as it is.
  const QByteArray bytes = BytesOfName(path);
  const qsizetype slash = bytes.lastIndexOf('/');
  if (slash >= 0 && ::chdir(slash == 0 ? "/" : bytes.left(slash).constData()) != 0)
    return std::nullopt;
  return NameFromBytes(QByteArrayView(bytes).sliced(slash + 1));
}

QString AbsoluteFilePath(const QString& path) { return QFileInfo(path).absoluteFilePath(); }

bool CanReadFile(const QString& path) {
  std::string reason;
  const int fd = formats::OpenRegularFile(QFile::encodeName(path).toStdString(), &reason);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

QString FileStamp(const QString& path) {
  return QString::fromStdString(FileStampBytes(QFile::encodeName(path).toStdString()));
}

std::string FileStampBytes(const std::string& path) {
  // A rename over the file gives it a new inode, a rewrite in place a new change time; both to
  // the nanosecond, so that two writes within one millisecond still differ.
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return {};
  char stamp[128];
  std::snprintf(stamp, sizeof stamp, "%llu:%llu %lld %lld.%09ld %lld.%09ld",
                static_cast<unsigned long long>(st.st_dev),
                static_cast<unsigned long long>(st.st_ino), static_cast<long long>(st.st_size),
                static_cast<long long>(st.st_mtim.tv_sec), st.st_mtim.tv_nsec,
                static_cast<long long>(st.st_ctim.tv_sec), st.st_ctim.tv_nsec);
  return stamp;
}

qint64 FileClockNowNs() {
  // The kernel stamps files from its coarse clock, which may lag the precise one by a tick.
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
  return static_cast<qint64>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

std::optional<qint64> ModifiedNs(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  return static_cast<qint64>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
}

std::optional<qint64> FileSize(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  return static_cast<qint64>(st.st_size);
}

}  // namespace platform
