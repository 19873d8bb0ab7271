// SPDX-License-Identifier: GPL-3.0-or-later
// Entry point of search: the data files are in the current directory.
#include <iostream>

#include "solvers/program_options.h"
#include "solvers/search_program.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (const auto status = kestrane::solver::answerOptions(
          args, kestrane::solver::searchProgramText(), std::cout, std::cerr))
    return *status;
  return kestrane::solver::runSearch(args, ".", std::cerr);
}
