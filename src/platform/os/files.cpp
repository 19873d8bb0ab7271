// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/os/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "formats/text_file.h"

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

std::string StartFolderBytes() {
  static const std::string start = CurrentDirectoryBytes();
  return start;
}

QString StartFolderPath() {
  static const QString path = [] {
    const std::string bytes = StartFolderBytes();
    const QByteArray name(bytes.data(), static_cast<qsizetype>(bytes.size()));
    if (QFile::encodeName(QFile::decodeName(name)) == name) return QFile::decodeName(name);
    const int fd = ::open(name.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return QFile::decodeName(name);
    return QString("/proc/self/fd/%1").arg(fd);
  }();
  return path;
}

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
