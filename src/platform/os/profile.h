// SPDX-License-Identifier: GPL-3.0-or-later
// The user's profile settings, where the platform layer keeps the recent-file list.
#pragma once

#include <QString>
#include <QStringList>

namespace platform {

inline constexpr const char* kProfileOrganisation = "Local AppWizard-Generated Applications";
inline constexpr const char* kProfileApplication = "Tarvik";
inline constexpr int kRecentFileCount = 4;

QString GetProfileString(const QString& section, const QString& key, const QString& fallback = {});
void WriteProfileString(const QString& section, const QString& key, const QString& value);

// Most recent first, at most kRecentFileCount entries.
QStringList RecentFiles();
// Puts the file at the head of the list; an entry already there moves up.
void AddToRecentFileList(const QString& path);

}  // namespace platform
