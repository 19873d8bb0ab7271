#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QDateTime>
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

QString FileStamp(const QString& path) {
  const QFileInfo info(path);
  if (!info.exists()) return {};
  return QString("%1 %2").arg(info.size()).arg(info.lastModified().toMSecsSinceEpoch());
}

}  // namespace platform
