// SPDX-License-Identifier: GPL-3.0-or-later
// The message pane's words for a solver while it runs: its name and its whole seconds so far.
#pragma once

#include <QString>

namespace experiment {

QString RunningText(const QString& program, qint64 elapsedMs);

}  // namespace experiment
