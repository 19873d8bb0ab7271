// SPDX-License-Identifier: GPL-3.0-or-later
// The graph file: one link per line, node A in columns 0-3, node B in 6-12, the QoS value from
// column 15. This is how node placement and the graph listing read it.
//
// Filtering: the readers return every line, with its ordinal, and store nothing themselves.
// Consumers decide what fits their table (see table_bounds.h): placement stores line c in slot
// c of record A, the listing appends to records A and B by count, so no one filter serves both.
#pragma once

#include <string_view>
#include <vector>

#include "formats/text_file.h"

namespace data {

struct GraphLink {
  int ordinal = 0;     // line number counted from 0 over the whole file
  int nodeA = 0;       // (0, 4)
  int nodeB = 0;       // (6, 7)
  double value = 0.0;  // (15, length - 1), at the precision it was read
};

GraphLink ParseGraphLine(std::string_view line, int ordinal = 0);

// A link line's value as the front end reads it: atof of the text from the value's column,
// `length - 1` characters long (which takes the rest of the line).
double ReadLinkValue(std::string_view line);

// Every line of the opened file, blank and malformed ones included (their fields read 0).
std::vector<GraphLink> ReadGraphLinks(formats::TextFile& file);

}  // namespace data
