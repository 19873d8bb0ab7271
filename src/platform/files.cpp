#include "platform/files.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <QDir>
#include <QFile>
#include <QFileInfo>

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

std::optional<QString> EnterFolderOf(const QString& path) {
  const QFileInfo info(path);
  if (!QDir::setCurrent(info.absolutePath())) return std::nullopt;
  return info.fileName();
}

QString AbsoluteFilePath(const QString& path) { return QFileInfo(path).absoluteFilePath(); }

bool CanReadFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly);
}

}  // namespace platform
