// SPDX-License-Identifier: GPL-3.0-or-later
// The script lines of the animation's pace: pause, resume, step and speed, as the context menu's
// entries do them.
#pragma once

#include <span>

#include "features/common/verb_row.h"
#include "features/pace/pace.h"

namespace features {
std::span<const VerbRow<Pace>> PaceVerbs();
}
