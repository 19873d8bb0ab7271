// SPDX-License-Identifier: GPL-3.0-or-later
// kestrane-judge: runs a solver on thousands of generated problems across the problem classes,
// checks each answer exactly, and shrinks every kind of failure to a small network.
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "cluster.h"
#include "interrupt_watch.h"
#include "judge_run.h"
#include "settings.h"

namespace {

using namespace kestrane::judge;

// Programs and the report's folder are settled before the judging, so that a failure there ends
// the run before any problem is spent on it.
int runLocally(JudgeSettings& settings) {
  resolvePrograms(settings);
  prepareReportFolder(settings);
  if (!settings.quiet)
    std::cerr << "kestrane-judge: " << settings.problems << " problems, seed " << settings.seed
              << "\n";
  const RunReport report =
      judgeProblems(settings, 0, settings.problems, settings.shrunk, !settings.quiet);
  return finishRun(settings, report);
}

int run(JudgeSettings& settings) {
  switch (settings.mode) {
    case Mode::Help: std::cout << kUsage; return 0;
    case Mode::Version: std::cout << "kestrane-judge " << KESTRANE_JUDGE_VERSION << "\n"; return 0;
    // Only this mode and a local run resolve the programs here; the chunk and collect modes go
    // straight to their own functions.
    case Mode::EmitJobs: resolvePrograms(settings); return emitJobs(settings);
    case Mode::RunChunk: return runChunk(settings);
    case Mode::Collect: return collectChunks(settings);
    case Mode::Local: break;
  }
  return runLocally(settings);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    // Parsing is inside the try, so a bad argument also ends in a message and status 2.
    JudgeSettings settings = parseArguments(std::vector<std::string>(argv + 1, argv + argc));
    return run(settings);
  } catch (const Interrupted& e) {
    // Interrupted is a std::runtime_error, so its handler must precede the one for std::exception,
    // or the status would be 2. SIGINT, signal 2, gives 130.
    std::cerr << "\nkestrane-judge: " << e.what() << "; every solver is ended, no report written\n";
    return 128 + e.signal;
  } catch (const UsageError& e) {
    std::cerr << "kestrane-judge: " << e.what() << "\nTry 'kestrane-judge --help'.\n";
  } catch (const std::exception& e) {
    std::cerr << "kestrane-judge: " << e.what() << "\n";
  }
  // Both handlers above that do not return end here, so status 2 means an error rather than a
  // verdict on the solver.
  return 2;
}
