// SPDX-License-Identifier: GPL-3.0-or-later
// Entry point of search: the data files are in the current directory.
#include <iostream>

#include "solvers/program_options.h"
#include "solvers/search_program.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  // --trace FILE may stand anywhere among the arguments.
  const auto trace = kestrane::solver::takeTraceOption(args);
  if (const auto status = kestrane::solver::answerOptions(
          args, kestrane::solver::searchProgramText(), std::cout, std::cerr))
    return *status;
  return kestrane::solver::runSearch(args, ".", std::cerr, kestrane::solver::kFolderLockWait,
                                     trace);
}
