// SPDX-License-Identifier: GPL-3.0-or-later
// route.dat and path.dat: an optional verdict line ("False", "node & path error") and then lines of
// the fixed-column layout, each telling a node (columns 6-12) its next hop (columns 0-3).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "formats/layout.h"

namespace kestrane::solver {

using formats::kPathFile;
using formats::kRouteFile;
inline constexpr std::string_view kFalseVerdict = formats::kNoSolutionVerdict;
inline constexpr std::string_view kErrorVerdict = formats::kNodePathErrorVerdict;

std::string formatErrorRoute();

struct RouteFileLine {
  int nextHop = 0;
  int node = 0;
  std::string_view bytes;  // the line as it stands in the file, line end included
};

struct RouteFile {
  std::string_view verdict;  // the first line when it is a verdict, else empty
  std::vector<RouteFileLine> lines;
};

// Blank lines are passed over; the views point into `text`.
RouteFile parseRouteFile(std::string_view text);

}  // namespace kestrane::solver
