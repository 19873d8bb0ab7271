// SPDX-License-Identifier: GPL-3.0-or-later
// The DIMACS shortest-path format (`.gr`): `c` comment lines, one problem line `p sp N M`, and
// arc lines `a U V W`; the edge format's `p edge N M` and `e U V` lines are read too. Nodes are
// 1 to N, named by their numbers; an arc's weight is its attribute `weight`. igraph's DIMACS
// reader knows only the flow and edge problems, so this one is our own.
#pragma once

#include <string_view>

#include "network.h"

namespace kestrane::import {

SourceNetwork ReadDimacs(std::string_view text);

}  // namespace kestrane::import
