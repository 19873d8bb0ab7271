// SPDX-License-Identifier: GPL-3.0-or-later
// The experiment folders opened or saved lately, most recent first, kept in the profile.
#pragma once

#include <QString>
#include <QStringList>

namespace experiment {

inline constexpr int kRecentExperimentCount = 8;

// The list with `folder` at its head: an entry already there moves up, the oldest beyond the
// limit drop off.
QStringList WithRecent(QStringList list, const QString& folder);

QStringList LoadRecentExperiments();
void SaveRecentExperiments(const QStringList& folders);

}  // namespace experiment
