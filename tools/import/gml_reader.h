// SPDX-License-Identifier: GPL-3.0-or-later
// GML through igraph's reader. The nodes come in the file's order, each named by its GML id, with
// its attributes (numbers and strings; igraph leaves out nested lists such as `graphics`); the
// links in the file's order. igraph keeps no written order of an undirected link's ends, so
// such a link is given from the end that comes first in the file. A link to an id that no node
// has (which igraph refuses with the whole file) comes after the others, without attributes, for
// the count of links dropped.
#pragma once

#include <string_view>

#include "network.h"

namespace kestrane::import {

SourceNetwork ReadGml(std::string_view text);

// A number as its shortest text that reads back the same.
std::string NumberText(double value);

}  // namespace kestrane::import
