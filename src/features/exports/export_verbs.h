// SPDX-License-Identifier: GPL-3.0-or-later
// The script lines of the exports: export-png, export-svg, export-csv and export-graphml, each
// with the path to write, taken from the folder the program was started in.
#pragma once

#include <span>

#include "features/common/verb_row.h"
#include "features/exports/exports.h"

namespace features {
std::span<const VerbRow<Exports>> ExportVerbs();
}
