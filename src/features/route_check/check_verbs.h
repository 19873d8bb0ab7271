// SPDX-License-Identifier: GPL-3.0-or-later
// The script lines of the route check: check-routes [GRAPHFILE] (waits for the verdict; the
// graph file is taken from the folder the program was started in, as every script path is),
// check-fault N|none (as choosing a row of the report) and check-after-runs on|off.
#pragma once

#include <span>

#include "features/common/verb_row.h"
#include "features/route_check/route_check_view.h"

namespace features {
std::span<const VerbRow<RouteCheckView>> CheckVerbs();
}
