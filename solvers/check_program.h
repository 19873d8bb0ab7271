// SPDX-License-Identifier: GPL-3.0-or-later
// qos --check [GRAPHFILE]: checks route.dat against condition.dat and the graph file in a folder
// and prints the verdict. Exit status 0 for a correct answer, 1 for a wrong one, 2 when the files
// cannot be read or the arguments are wrong.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "solvers/route_check.h"

namespace kestrane::solver {

inline constexpr const char* kCheckOption = "--check";

// args are those after --check.
int runRouteCheck(const std::vector<std::string>& args, const std::filesystem::path& dir,
                  std::ostream& out, std::ostream& err);

// The report as the command prints it: the summary, then one line per fault with its better path.
std::string formatCheckReport(const RouteCheck& report);

}  // namespace kestrane::solver
