// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/os/profile.h"

#include <QSettings>

namespace platform {
namespace {

// A new object for each call is enough: QSettings objects of one process with the same names share
// their values, so a write is seen by the next read.
QSettings Settings() { return QSettings(kProfileOrganisation, kProfileApplication); }

constexpr const char* kRecentSection = "Recent File List";

}  // namespace

QString GetProfileString(const QString& section, const QString& key, const QString& fallback) {
  return Settings().value(section + '/' + key, fallback).toString();
}

void WriteProfileString(const QString& section, const QString& key, const QString& value) {
  Settings().setValue(section + '/' + key, value);
}

QStringList RecentFiles() {
  QSettings s = Settings();
  QStringList files;
  for (int i = 1; i <= kRecentFileCount; ++i) {
    const QString f = s.value(QString("%1/File%2").arg(kRecentSection).arg(i)).toString();
    // Empty slots are skipped, so the entries after a gap move up.
    if (!f.isEmpty()) files << f;
  }
  return files;
}

void AddToRecentFileList(const QString& path) {
  QStringList files = RecentFiles();
  // Removed before it is added: with /a /b /c /d stored, adding /c gives /c /a /b /d and nothing
  // drops off the end.
  files.removeAll(path);
  files.prepend(path);
  while (files.size() > kRecentFileCount) files.removeLast();
  QSettings s = Settings();
  for (int i = 1; i <= kRecentFileCount; ++i) {
    const QString key = QString("%1/File%2").arg(kRecentSection).arg(i);
    // Slots past the end are cleared, so no stale entry stays behind.
    if (i <= files.size())
      s.setValue(key, files[i - 1]);
    else
      s.remove(key);
  }
}

}  // namespace platform
