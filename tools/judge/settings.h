// SPDX-License-Identifier: GPL-3.0-or-later
// What a judging run is asked to do, from the command line or from a job folder's job.json.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "families.h"
#include "verdict.h"

namespace kestrane::judge {

enum class Mode { Local, EmitJobs, RunChunk, Collect, Help, Version };

struct JudgeSettings {
  Mode mode = Mode::Local;
  Command solver;
  bool search = false;
  std::string searchProgram;  // --search-program, else found beside the solver
  std::optional<Command> searchCommand;
  std::size_t problems = 1000;
  std::uint64_t seed = 0;
  bool seedGiven = false;
  std::vector<std::string> classes;  // class names, in the order problems take them
  int minNodes = 2, maxNodes = 50;
  double timeout = 10;
  std::uint64_t memoryMb = 2048;  // 0: no limit
  double shrinkSeconds = 30;      // for each kind of failure
  unsigned jobs = 0;              // 0: one per core the judge may use
  std::filesystem::path report = "judge-report.json";
  std::filesystem::path shrunk = "judge-shrunk";
  bool quiet = false;
  std::filesystem::path jobDir;  // --emit-jobs, --run-chunk, --collect
  std::size_t chunk = 0;         // --run-chunk's chunk
  std::size_t chunkSize = 1000;

  ProblemSpace space() const;
  RunLimits limits() const;
  JudgeSetup setup() const;
  std::size_t chunkCount() const { return (problems + chunkSize - 1) / chunkSize; }
};

class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

extern const char* const kUsage;

// Throws UsageError. The solver is not looked up yet.
JudgeSettings parseArguments(const std::vector<std::string>& args);

// Makes the solver (and the search program) absolute paths of programs that can be started;
// throws UsageError naming the one that cannot.
void resolvePrograms(JudgeSettings& settings);

// The cores this process may run on (a Slurm task's share, say).
unsigned usableCores();

// The settings that decide a run's problems and verdicts, for the report; job.json also has how
// the problems are cut into chunks.
std::string settingsJson(const JudgeSettings& settings, const std::string& indent,
                         bool withChunks = false);
// Reads them back; throws UsageError in words when the file does not hold them.
void readSettingsJson(const std::string& text, JudgeSettings& settings);

}  // namespace kestrane::judge
