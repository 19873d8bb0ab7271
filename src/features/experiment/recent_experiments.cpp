// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/experiment/recent_experiments.h"

#include "platform/os/profile.h"

namespace experiment {
namespace {

// Keeps the recent folders in numbered profile keys, Folder1 being the newest. Callers load the
// list, pass it through WithRecent and save the result.
constexpr const char* kSection = "Recent Experiment List";

QString Key(int i) { return QString("Folder%1").arg(i); }

}  // namespace

QStringList WithRecent(QStringList list, const QString& folder) {
  // Removed before it is prepended, so a known folder moves up and pushes nothing off the end.
  list.removeAll(folder);
  list.prepend(folder);
  while (list.size() > kRecentExperimentCount) list.removeLast();
  return list;
}

QStringList LoadRecentExperiments() {
  QStringList folders;
  for (int i = 1; i <= kRecentExperimentCount; ++i) {
    const QString f = platform::GetProfileString(kSection, Key(i));
    // Empty keys are skipped, so gaps close up, and a repeated folder keeps its first place.
    if (!f.isEmpty() && !folders.contains(f)) folders << f;
  }
  return folders;
}

void SaveRecentExperiments(const QStringList& folders) {
  // All keys are written: past the list's end value() gives an empty string, which clears entries
  // of a longer earlier list.
  for (int i = 1; i <= kRecentExperimentCount; ++i)
    platform::WriteProfileString(kSection, Key(i), folders.value(i - 1));
}

}  // namespace experiment
