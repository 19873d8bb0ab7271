// SPDX-License-Identifier: GPL-3.0-or-later
// qos --check-trace TRACE [GRAPHFILE]: checks a search trace against condition.dat and the graph
// file (default graph.dat) in a folder and prints the verdict. Exit status 0 for a correct trace,
// 1 for a wrong one, 2 when the files cannot be read or the arguments are wrong.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace kestrane::solver {

// args are those after --check-trace.
int runTraceCheck(const std::vector<std::string>& args, const std::filesystem::path& dir,
                  std::ostream& out, std::ostream& err);

}  // namespace kestrane::solver
