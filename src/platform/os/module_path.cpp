// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/os/module_path.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

// Set by the build from the install layout; the defaults are GNU's.
#ifndef KESTRANE_BIN_TO_LIBEXEC
#define KESTRANE_BIN_TO_LIBEXEC "../libexec/kestrane"
#endif
#ifndef KESTRANE_BIN_TO_DATA
#define KESTRANE_BIN_TO_DATA "../share/kestrane"
#endif

namespace platform {
namespace {

// Joins the two by name alone: cleanPath folds the ".." without asking the disk, so "/usr/bin/"
// and "../share/kestrane" give "/usr/share/kestrane/" whether or not that folder exists.
QString RelativeFolder(const QString& moduleFolder, const char* relative) {
  if (moduleFolder.isEmpty()) return {};
  QString dir = QDir::cleanPath(QDir(moduleFolder).filePath(QString::fromUtf8(relative)));
  // cleanPath drops a trailing slash, and DataFolderFor appends the file name directly.
  if (!dir.endsWith('/')) dir += '/';
  return dir;
}

}  // namespace

QString ModuleFileName() {
  QString path = QCoreApplication::applicationFilePath();
  // Qt has no path to give before the application object exists; the kernel's link to the running
  // executable then serves instead.
  if (path.isEmpty()) path = QFileInfo("/proc/self/exe").canonicalFilePath();
  return path;
}

QString ModuleFolder() {
  const QString file = ModuleFileName();
  if (file.isEmpty()) return {};
  QString dir = QFileInfo(file).absolutePath();
  if (!dir.endsWith('/')) dir += '/';
  return dir;
}

QString InstalledProgramFolder(const QString& moduleFolder) {
  return RelativeFolder(moduleFolder, KESTRANE_BIN_TO_LIBEXEC);
}

QString InstalledDataFolder(const QString& moduleFolder) {
  return RelativeFolder(moduleFolder, KESTRANE_BIN_TO_DATA);
}

QString DataFolderFor(const QString& moduleFolder, const QString& fileName) {
  // An empty folder goes straight back: joined to the name it would test a file in the current
  // directory.
  if (moduleFolder.isEmpty() || QFileInfo::exists(moduleFolder + fileName)) return moduleFolder;
  const QString installed = InstalledDataFolder(moduleFolder);
  if (QFileInfo::exists(installed + fileName)) return installed;
  return moduleFolder;
}

}  // namespace platform
