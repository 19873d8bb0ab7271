// Graph files: one link per line, node A in columns 0-3, node B in columns 6-12 and the link's value
// from column 15, written "%4d  %7d  %s\r\n". The route and path files share the layout.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formats/layout.h"
#include "problem.h"

namespace kestrane::solver {

using formats::kGraphFile;

struct Link {
    int a = 0;
    int b = 0;
    double value = 0.0;
    std::optional<std::int64_t> milli;  // the value in exact thousandths, when it has at most 3 decimals
    int line = 0;
};

// Reads every link of a network of `nodeCount` nodes. Blank lines are passed over. Throws
// InputError for node 0 or a node above the count, a self-loop, a link given twice (in either
// direction), a value that is not a finite number, or one that is not positive under × and ÷.
std::vector<Link> parseGraph(std::string_view text, const std::string& fileName, int nodeCount, Operator op);

}  // namespace kestrane::solver
