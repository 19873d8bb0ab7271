// SPDX-License-Identifier: GPL-3.0-or-later
// The search program: `search N` writes to path.dat the lines of route.dat that lead from node 1
// to node N. Exit status 0 with the branch (empty for N = 1), 1 with an empty path.dat when N
// cannot be reached or its branch runs round a cycle, 2 with an empty path.dat for a bad N or a
// route.dat that cannot be read or holds no routes.
#pragma once

#include <chrono>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "solvers/folder_lock.h"
#include "solvers/trace_options.h"

namespace kestrane::solver {

// Waits at most `lockWait` for another run in the folder to end (see folder_lock.h), and gives up
// with exit status 2 without touching any file. With a trace request (--trace FILE), the walk is
// written to FILE as a trace as well.
int runSearch(const std::vector<std::string>& args, const std::filesystem::path& directory,
              std::ostream& err, std::chrono::milliseconds lockWait = kFolderLockWait,
              const TraceRequest& trace = {});

}  // namespace kestrane::solver
