// SPDX-License-Identifier: GPL-3.0-or-later
#include "solvers/route_file.h"

#include "formats/fixed_columns.h"
#include "solvers/graph_file.h"

namespace kestrane::solver {

// Splits a route file into its verdict and its lines as views of the text, and makes the error
// answer.
std::string formatErrorRoute() { return std::string(kErrorVerdict) + "\r\n"; }

RouteFile parseRouteFile(std::string_view text) {
  RouteFile file;
  formats::LineReader reader(text);
  bool first = true;
  // The step also runs on `continue`, so after a leading blank line a verdict is no longer
  // recognised.
  for (formats::TextLine tl; reader.Next(tl); first = false) {
    const std::string_view line = tl.text;
    if (first && (line == kFalseVerdict || line == kErrorVerdict)) {
      file.verdict = line;
      continue;
    }
    if (formats::IsBlank(line)) continue;
    // The line's offset in `text`, from which `bytes` can take in the line end that tl.text leaves
    // out.
    const std::size_t begin = static_cast<std::size_t>(line.data() - text.data());
    const std::size_t length = line.size() + tl.ending.size();
    file.lines.push_back({formats::AtoI(formats::Field(line, formats::kLinkFirstNode)),
                          formats::AtoI(formats::Field(line, formats::kLinkSecondNode)),
                          text.substr(begin, length)});
  }
  return file;
}

}  // namespace kestrane::solver
