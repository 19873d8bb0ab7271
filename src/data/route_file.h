// SPDX-License-Identifier: GPL-3.0-or-later
// route.dat and path.dat: the solvers' next hops, in the graph file's columns read as next hop
// (0-3), the node the line is about (6-12) and a value (from 15). route.dat may open with a
// verdict line instead of a route.
//
// Filtering: as for the graph file, the readers return every line with its ordinal and the
// consumers skip what does not fit their tables (see table_bounds.h).
#pragma once

#include <string_view>
#include <vector>

#include "formats/layout.h"
#include "formats/text_file.h"

namespace data {

using formats::kPathFile;
using formats::kRouteFile;

enum class RouteVerdict {
  None,           // the first line is already a route line (or the file is empty)
  NoSolution,     // "False"; the lines after it are still route lines
  NodePathError,  // "node & path error"; nothing else in the file is of use
};

// Compares the whole line, exactly and case-sensitively: "False " is not a verdict.
RouteVerdict ClassifyVerdict(std::string_view firstLine);

// The verdict of the opened file's first line; an empty file reads as an empty line.
RouteVerdict ReadVerdict(formats::TextFile& file);

struct RouteLine {
  int ordinal = 0;     // counted from 0 among the lines not skipped
  int node = 0;        // (6, 7)
  int nextHop = 0;     // (0, 4)
  double value = 0.0;  // (15, length - 1), shown by the route listing only
};

RouteLine ParseRouteLine(std::string_view line, int ordinal = 0);

// Every line of the opened file. With skipFirstLine the first line is passed over unread and
// takes no ordinal, so the line after it has ordinal 0.
std::vector<RouteLine> ReadRouteLines(formats::TextFile& file, bool skipFirstLine);

}  // namespace data
