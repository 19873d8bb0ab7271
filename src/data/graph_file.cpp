// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/graph_file.h"

#include "data/line_source.h"
#include "formats/fixed_columns.h"

namespace data {

// Turns graph file lines into links by cutting two node numbers and a value out of fixed columns;
// malformed lines are kept as links, not rejected.
double ReadLinkValue(std::string_view line) {
  // An empty line gives a count of -1, which cuts an empty text and so reads as 0.
  return formats::FieldDouble(line, static_cast<int>(formats::kLinkValueStart),
                              formats::LineLength(line) - 1);
}

GraphLink ParseGraphLine(std::string_view line, int ordinal) {
  GraphLink link;
  link.ordinal = ordinal;
  link.nodeA = formats::AtoI(formats::Field(line, formats::kLinkFirstNode));
  link.nodeB = formats::AtoI(formats::Field(line, formats::kLinkSecondNode));
  link.value = ReadLinkValue(line);
  return link;
}

std::vector<GraphLink> ReadGraphLinks(formats::TextFile& file) {
  std::vector<GraphLink> links;
  ForEachLine(file, [&](const std::string& line, int ordinal) {
    links.push_back(ParseGraphLine(line, ordinal));
  });
  return links;
}

}  // namespace data
