// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/route_file.h"

#include <string>

#include "data/graph_file.h"
#include "data/line_source.h"
#include "formats/fixed_columns.h"

namespace data {

// Reads solver output in two independent ways: the first line as a verdict, and the lines as
// routes. Both consume lines from the file they are given, so calling ReadRouteLines after
// ReadVerdict on the same open file starts at the second line.
RouteVerdict ClassifyVerdict(std::string_view firstLine) {
  if (firstLine == formats::kNoSolutionVerdict) return RouteVerdict::NoSolution;
  if (firstLine == formats::kNodePathErrorVerdict) return RouteVerdict::NodePathError;
  return RouteVerdict::None;
}

RouteVerdict ReadVerdict(formats::TextFile& file) {
  std::string line;
  file.ReadString(line);  // at the end of the file the line stays empty
  return ClassifyVerdict(line);
}

RouteLine ParseRouteLine(std::string_view line, int ordinal) {
  RouteLine route;
  route.ordinal = ordinal;
  // The columns swap roles against a graph link: "0003        5  1.5" is node 5 with next hop 3.
  route.node = formats::AtoI(formats::Field(line, formats::kLinkSecondNode));
  route.nextHop = formats::AtoI(formats::Field(line, formats::kLinkFirstNode));
  route.value = ReadLinkValue(line);
  return route;
}

std::vector<RouteLine> ReadRouteLines(formats::TextFile& file, bool skipFirstLine) {
  std::vector<RouteLine> routes;
  if (skipFirstLine) {
    std::string ignored;
    // The result is not needed: on an empty file the loop below simply finds no lines.
    file.ReadString(ignored);
  }
  ForEachLine(file, [&](const std::string& line, int ordinal) {
    routes.push_back(ParseRouteLine(line, ordinal));
  });
  return routes;
}

}  // namespace data
