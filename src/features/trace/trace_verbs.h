// SPDX-License-Identifier: GPL-3.0-or-later
// The script lines of the search's step-through: trace-load [FILE], trace-step [N],
// trace-back [N], trace-end, trace-close, and trace-record on|off for 探索を記録.
#pragma once

#include <span>

#include "features/common/verb_row.h"
#include "features/trace/trace_view.h"

namespace features {
std::span<const VerbRow<TraceView>> TraceVerbs();
}
