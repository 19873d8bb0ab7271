// SPDX-License-Identifier: GPL-3.0-or-later
// The script lines of real networks: `import FILE [OPTIONS…]` runs kestrane-import with the
// program's own options (wait-solver waits for it), `place-by-coordinates` places as 座標で配置.
#pragma once

#include <span>

#include "features/common/verb_row.h"
#include "features/import/network_import.h"

namespace features {
std::span<const VerbRow<NetworkImport>> ImportVerbs();
}
