// SPDX-License-Identifier: GPL-3.0-or-later
// Entry point of qos: the data files are in the current directory. `qos --check` checks the
// route.dat there instead of writing one.
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>

#include "solvers/check_program.h"
#include "solvers/program_options.h"
#include "solvers/qos_program.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (const auto status = kestrane::solver::answerOptions(args, kestrane::solver::qosProgramText(),
                                                          std::cout, std::cerr))
    return *status;
  if (!args.empty() && args[0] == kestrane::solver::kCheckOption)
    return kestrane::solver::runRouteCheck({args.begin() + 1, args.end()}, ".", std::cout,
                                           std::cerr);
  kestrane::solver::QosEnvironment env;
  if (const char* seed = std::getenv("QOS_SEED")) env.seedText = seed;
  env.systemSeed = [] {
    std::random_device device;
    return (std::uint64_t{device()} << 32) ^ device();
  };
  return kestrane::solver::runQos(args, env, std::cerr);
}
