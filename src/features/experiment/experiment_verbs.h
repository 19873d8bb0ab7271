// SPDX-License-Identifier: GPL-3.0-or-later
// The script lines of experiments: open-experiment DIR, save-experiment, rerun-same,
// cancel-solver, auto-place on|off and move-node N X Y, as the context menu's entries do them.
#pragma once

#include <span>

#include "features/common/verb_row.h"
#include "features/experiment/experiments.h"

namespace features {
std::span<const VerbRow<Experiments>> ExperimentVerbs();
}
