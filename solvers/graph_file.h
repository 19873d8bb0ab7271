// Graph files: one link per line, node A in columns 0-3, node B in columns 6-12 and the link's
// value from column 15, written "%4d  %7d  %s\r\n". The route and path files share the layout.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "decimal.h"
#include "formats/layout.h"
#include "problem.h"

namespace kestrane::solver {

using formats::kGraphFile;

struct Link {
  int a = 0;
  int b = 0;
  double value = 0.0;
  std::optional<std::int64_t>
      milli;  // the value in exact thousandths, when it has at most 3 decimals
  int line = 0;
  std::optional<ShortDecimal>
      exact;  // the value as its text gives it; every link read from a file has it
};

// Under ＋ and －, path values are sums kept exactly: a value may have at most kMaxSumDecimals
// decimals and must be smaller than 10^kMaxSumDigits in size.
inline constexpr int kMaxSumDecimals = 9;
inline constexpr int kMaxSumDigits = 15;

// Reads every link of a network of `nodeCount` nodes. Blank lines are passed over. Throws
// InputError for node 0 or a node above the count, a self-loop, a link given twice (in either
// direction), a value that is not a finite decimal, one outside the bounds of exact sums under ＋
// and －, one below 0 under × or not above 0 under ÷.
std::vector<Link> parseGraph(std::string_view text, const std::string& fileName, int nodeCount,
                             Operator op);

}  // namespace kestrane::solver
