/*
 * Finds the executable's path through Qt, or through /proc when Qt has none, and derives its
 * folder from that.
 */
#include "platform/module_path.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace platform {

QString ModuleFileName() {
  QString path = QCoreApplication::applicationFilePath();
  if (path.isEmpty()) path = QFileInfo("/proc/self/exe").canonicalFilePath();
  return path;
}

QString ModuleFolder() {
  const QString file = ModuleFileName();
  if (file.isEmpty()) return {};
  QString dir = QFileInfo(file).absolutePath();
  // The root folder already ends in a slash.
  if (!dir.endsWith('/')) dir += '/';
  return dir;
}

}  // namespace platform
