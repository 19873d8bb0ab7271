// SPDX-License-Identifier: GPL-3.0-or-later
// The script lines of reading the routes: hover, select, zoom, pan and fit, each doing what its
// pointer gesture or context-menu entry does. Points are the surface's, in pixels.
#pragma once

#include <span>

#include "features/common/verb_row.h"
#include "features/reading/route_reading.h"

namespace features {
std::span<const VerbRow<RouteReading>> ReadingVerbs();
}
