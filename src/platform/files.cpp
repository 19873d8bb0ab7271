#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace platform {

QString CurrentDirectory() { return QDir::currentPath(); }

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
