// SPDX-License-Identifier: GPL-3.0-or-later
// An edge list as CSV with a header line: one link a row. The ends are the columns named
// `source` and `target` (or `from`/`to`, `src`/`dst`, `u`/`v`, `a`/`b`, any case), else the first
// two; every other column is an attribute of the link under its header's name. Fields are
// separated by commas, or by tabs or semicolons when the header has no comma; a field in double
// quotes may hold the separator, line ends and doubled quotes. The nodes are the ends in the
// order they first appear, each labelled by its name in the file. The text must be UTF-8 (a
// byte order mark is passed over).
#pragma once

#include <string_view>

#include "network.h"

namespace kestrane::import {

SourceNetwork ReadCsv(std::string_view text);

}  // namespace kestrane::import
