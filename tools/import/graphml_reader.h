// SPDX-License-Identifier: GPL-3.0-or-later
// GraphML through libxml2's streaming reader. The first graph of the file is read; its nodes in
// the file's order with the values of their data keys (a key's default standing in for missing
// data), its edges with their source and target as written, whether the graph is directed or
// not. A document type declaration is refused: GraphML needs none, and refusing it keeps entity
// expansion (the "billion laughs") and external entities out. Nested graphs and hyperedges are
// refused too.
#pragma once

#include <string_view>

#include "network.h"

namespace kestrane::import {

SourceNetwork ReadGraphMl(std::string_view text);

}  // namespace kestrane::import
