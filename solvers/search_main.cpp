// SPDX-License-Identifier: GPL-3.0-or-later
// Entry point of search: the data files are in the current directory.
#include <iostream>

#include "solvers/search_program.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  const auto trace = kestrane::solver::takeTraceOption(args);
  return kestrane::solver::runSearch(args, ".", std::cerr, trace);
}
