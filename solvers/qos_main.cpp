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
#include "solvers/trace_check_program.h"
#include "solvers/trace_options.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  // --trace FILE may stand anywhere among the arguments of a solving run.
  const auto trace = kestrane::solver::takeTraceOption(args);
  if (const auto status = kestrane::solver::answerOptions(args, kestrane::solver::qosProgramText(),
                                                          std::cout, std::cerr))
    return *status;
  if (!args.empty() && (trace.path || !trace.fault.empty()) &&
      (args[0] == kestrane::solver::kCheckOption ||
       args[0] == kestrane::solver::kCheckTraceOption)) {
    std::cerr << "qos: " << kestrane::solver::kTraceOption << " goes with a solving run, not with "
              << args[0] << "\n";
    return 2;
  }
  if (!args.empty() && args[0] == kestrane::solver::kCheckOption)
    return kestrane::solver::runRouteCheck({args.begin() + 1, args.end()}, ".", std::cout,
                                           std::cerr);
  if (!args.empty() && args[0] == kestrane::solver::kCheckTraceOption)
    return kestrane::solver::runTraceCheck({args.begin() + 1, args.end()}, ".", std::cout,
                                           std::cerr);
  kestrane::solver::QosEnvironment env;
  if (const char* seed = std::getenv("QOS_SEED")) env.seedText = seed;
  env.systemSeed = [] {
    std::random_device device;
    return (std::uint64_t{device()} << 32) ^ device();
  };
  return kestrane::solver::runQos(args, env, std::cerr, trace);
}
