#include "data/graph_file.h"

#include "data/fixed_columns.h"
#include "data/line_source.h"

namespace data {

GraphLink ParseGraphLine(std::string_view line, int ordinal) {
  GraphLink link;
  link.ordinal = ordinal;
  link.nodeA = FieldInt(line, 0, 4);
  link.nodeB = FieldInt(line, 6, 7);
  link.value = FieldDouble(line, 15, LineLength(line) - 1);
  return link;
}

std::vector<GraphLink> ReadGraphLinks(platform::TextFile& file) {
  std::vector<GraphLink> links;
  ForEachLine(file, [&](const std::string& line, int ordinal) {
    links.push_back(ParseGraphLine(line, ordinal));
  });
  return links;
}

}  // namespace data
