// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/experiment/running_text.h"

#include "platform/translation.h"

namespace experiment {

// Gives whole seconds, rounded down: 2999 ms reads as 2, and a negative time as 0.
QString RunningText(const QString& program, qint64 elapsedMs) {
  return platform::Tr("%1 を実行中… %2 秒").arg(program).arg(elapsedMs < 0 ? 0 : elapsedMs / 1000);
}

}  // namespace experiment
