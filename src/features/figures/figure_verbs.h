// SPDX-License-Identifier: GPL-3.0-or-later
// The script lines of the figures: export-network-png FILE [SCALE], export-pdf FILE,
// color-by value|none and link-values on|off.
#pragma once

#include <span>

#include "features/common/verb_row.h"
#include "features/figures/figures.h"

namespace features {
std::span<const VerbRow<Figures>> FigureVerbs();
}
