// SPDX-License-Identifier: GPL-3.0-or-later
// Graph files: one link per line, node A in columns 0-3, node B in columns 6-12 and the link's
// value from column 15, written "%4d  %7d  %s\r\n". The route and path files share the layout.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "formats/layout.h"
#include "solvers/link_table.h"
#include "solvers/problem.h"

namespace kestrane::solver {

using formats::kGraphFile;

// Under ＋ and －, path values are sums kept exactly: a value may have at most kMaxSumDecimals
// decimals and must be smaller than 10^kMaxSumDigits in size.
inline constexpr int kMaxSumDecimals = 9;
inline constexpr int kMaxSumDigits = 15;

// Reads every link of a network of `nodeCount` nodes. Blank lines are passed over. Throws
// InputError for node 0 or a node above the count, a self-loop, a link given twice (in either
// direction), a value that is not a finite decimal, one outside the bounds of exact sums under ＋
// and －, one below 0 under × or not above 0 under ÷.
LinkTable parseGraph(std::string_view text, const std::string& fileName, int nodeCount,
                     Operator op);

// The same reading straight from the file, a block at a time, so that the text of a large file is
// never held whole. Throws InputError naming `displayName` also when the file cannot be opened or
// read.
LinkTable readGraphFile(const std::filesystem::path& path, const std::string& displayName,
                        int nodeCount, Operator op);

}  // namespace kestrane::solver
