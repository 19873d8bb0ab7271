// SPDX-License-Identifier: GPL-3.0-or-later
// The script lines of the animation's pace: pause, resume, step and speed, as the context menu's
// entries do them.
#pragma once

#include <span>

#include "features/pace/pace.h"
#include "features/verb_row.h"

namespace features {
std::span<const VerbRow<Pace>> PaceVerbs();
}
