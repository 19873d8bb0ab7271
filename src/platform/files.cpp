/*
 * Small helpers over the process's current folder and over single files, taking and giving Qt
 * strings except where a folder is needed as raw bytes.
 */
#include "platform/files.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <QDir>
#include <QFile>
#include <QDateTime>
#include <QFileInfo>

#include "formats/text_file.h"

namespace platform {

QString CurrentDirectory() { return QDir::currentPath(); }

std::string CurrentDirectoryBytes() {
  std::string path(256, '\0');
  // ERANGE means the buffer is too small, so it doubles: a 300-byte path fails at 256 and fits at
  // 512. Other errors give an empty string.
  while (::getcwd(path.data(), path.size()) == nullptr) {
    if (errno != ERANGE) return {};
    path.resize(path.size() * 2);
  }
  path.resize(std::strlen(path.c_str()));
  return path;
}

std::string StartFolderBytes() {
  // Fixed by the first call, which must therefore come before EnterFolderOf() moves the process.
  static const std::string start = CurrentDirectoryBytes();
  return start;
}

// "data/net.dat" enters data and returns "net.dat", which is valid from there; other relative
// paths now resolve differently.
std::optional<QString> EnterFolderOf(const QString& path) {
  const QFileInfo info(path);
  if (!QDir::setCurrent(info.absolutePath())) return std::nullopt;
  return info.fileName();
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
  const QFileInfo info(path);
  if (!info.exists()) return {};
  return QString("%1 %2").arg(info.size()).arg(info.lastModified().toMSecsSinceEpoch());
}

}  // namespace platform
