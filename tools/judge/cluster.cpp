// SPDX-License-Identifier: GPL-3.0-or-later
#include "cluster.h"

#include <unistd.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <system_error>

#include "formats/layout.h"
#include "formats/whole_file.h"
#include "judge_run.h"
#include "report.h"
#include "shell_words.h"

namespace kestrane::judge {

namespace {

namespace fs = std::filesystem;

// Splits a judging run into chunks for separate processes and merges what they leave behind.
// emitJobs stores the settings and the command lines in a job folder, runChunk reads those
// settings back and writes one chunk's report, and collectChunks gathers the reports, checks that
// they cover the run and ends in finishRun. The processes share only the folder, so the order is
// emit, then every chunk, then collect. Paths built from the chunk number alone let the collector
// find what a chunk wrote.
constexpr const char* kJobFile = "job.json";

// Linux keeps this link to the running binary, so the job lines do not depend on the PATH or the
// working directory of the host that runs them.
fs::path thisProgram() {
  std::error_code error;
  const fs::path self = fs::read_symlink("/proc/self/exe", error);
  if (error) throw std::runtime_error("cannot find this program's own path: " + error.message());
  return self;
}

std::string readOrThrow(const fs::path& path) {
  std::string text, reason;
  const char* step = nullptr;
  if (!formats::ReadWholeFile(path, &text, &reason, &step))
    throw std::runtime_error(path.string() + " cannot be " + step + ": " + reason);
  return text;
}

// Both the writer and the collector name a chunk's output through this function and the next:
// chunk 3 has its report in chunk-3.json and its shrunk failures in the folder chunk-3 beside it.
fs::path chunkReport(const fs::path& dir, std::size_t chunk) {
  return dir / "results" / ("chunk-" + std::to_string(chunk) + ".json");
}
fs::path chunkShrunk(const fs::path& dir, std::size_t chunk) {
  return dir / "results" / ("chunk-" + std::to_string(chunk));
}

// The job file is read into a copy, so `given` keeps the chunk number from the command line for
// runChunk.
JudgeSettings jobSettings(const JudgeSettings& given) {
  JudgeSettings s = given;
  readSettingsJson(readOrThrow(given.jobDir / kJobFile), s);
  return s;
}

// Copies a shrunk folder's files; an answer file the source lacks is removed from the copy.
void copyShrunk(const fs::path& from, const fs::path& to) {
  fs::create_directories(to);
  for (const char* name : {formats::kConditionFile, "network.dat", formats::kRouteFile,
                           formats::kPathFile, "reason.txt"}) {
    std::error_code ignored;
    if (fs::exists(from / name))
      formats::WriteFileAtomically(to / name, readOrThrow(from / name));
    else
      fs::remove(to / name, ignored);
  }
}

}  // namespace

void prepareReportFolder(const JudgeSettings& settings) {
  // A bare file name such as report.json has an empty parent and needs no folder made.
  const fs::path folder = settings.report.parent_path();
  std::error_code error;
  if (!folder.empty() && !fs::is_directory(folder) && !fs::create_directories(folder, error))
    throw UsageError("the report's folder " + folder.string() +
                     " cannot be made: " + error.message());
}

int finishRun(const JudgeSettings& settings, const RunReport& report) {
  try {
    formats::WriteFileAtomically(settings.report, reportJson(settings, report));
  } catch (const std::exception& e) {
    // The summary is printed even when the report cannot be written, so the verdicts of a long run
    // are not lost. Status 2 keeps this case apart from failed problems, which give 1.
    std::cout << summaryText(settings, report) << std::flush;
    std::cerr << "kestrane-judge: the report is not written: " << e.what() << "\n";
    return 2;
  }
  std::cout << summaryText(settings, report) << std::flush;
  return allPassed(report) ? 0 : 1;
}

int emitJobs(const JudgeSettings& settings) {
  // The path goes into command lines that may start in another directory, so it has to be
  // absolute.
  const fs::path dir = fs::absolute(settings.jobDir).lexically_normal();
  // Results of another run in the folder would be collected as this one's.
  if (fs::exists(dir / kJobFile))
    throw UsageError(dir.string() + " is a job folder already; collect it, or remove it first");
  // Slurm opens a task's log in this folder before the script runs and does not create the folder
  // itself.
  fs::create_directories(dir / "results");
  const std::size_t chunks = settings.chunkCount();
  formats::WriteFileAtomically(dir / kJobFile,
                               "{\n" + settingsJson(settings, "  ", true) + "\n}\n");
  const std::string self = thisProgram().string();
  // GNU parallel runs a line on every core of every host, so each line judges on one.
  std::string jobs;
  for (std::size_t i = 0; i < chunks; ++i)
    jobs += shellWords(
                {self, "--run-chunk", dir.string(), std::to_string(i), "--jobs", "1", "--quiet"}) +
            "\n";
  formats::WriteFileAtomically(dir / "jobs", jobs);
  // The array's bounds are inclusive, so 25 chunks give 0-24, matching the chunk numbers runChunk
  // accepts. Slurm fills in %a with the task's number. The task variable stays outside shellWords,
  // whose quoting is for literal words, so that the shell expands it when the task runs.
  const std::string slurm =
      "#!/bin/sh\n"
      "# A Slurm job array for kestrane-judge: one task a chunk of problems, each judged on the\n"
      "# cores Slurm gives the task. Submit with: sbatch " +
      shellWord((dir / "slurm.sh").string()) +
      "\n#SBATCH --job-name=kestrane-judge\n"
      "#SBATCH --array=0-" +
      std::to_string(chunks - 1) +
      "\n"
      "#SBATCH --output=" +
      (dir / "results" / "chunk-%a.log").string() +
      "\n"
      "exec " +
      shellWords({self, "--run-chunk", dir.string()}) + " \"$SLURM_ARRAY_TASK_ID\" --quiet\n";
  formats::WriteFileAtomically(dir / "slurm.sh", slurm);
  fs::permissions(dir / "slurm.sh", fs::perms::owner_exec | fs::perms::group_exec,
                  fs::perm_options::add);
  std::cout << "kestrane-judge: " << settings.problems << " problems of seed " << settings.seed
            << " in " << chunks << " chunks in " << dir.string() << "\n"
            << "  run them:   parallel < " << shellWord((dir / "jobs").string())
            << "   (or: sbatch " << shellWord((dir / "slurm.sh").string()) << ")\n"
            << "  then:       kestrane-judge --collect " << shellWord(dir.string()) << "\n";
  return 0;
}

int runChunk(JudgeSettings& given) {
  JudgeSettings s = jobSettings(given);
  // The limit comes from the job's own settings, not from the command line's, since they decided
  // how the problems were split.
  if (given.chunk >= s.chunkCount())
    throw UsageError("--run-chunk: the job has chunks 0 to " + std::to_string(s.chunkCount() - 1) +
                     ", not " + std::to_string(given.chunk));
  resolvePrograms(s);
  const std::size_t begin = given.chunk * s.chunkSize;
  // The end is exclusive and the last chunk may be short: with 1050 problems in chunks of 100,
  // chunk 10 judges 1000 to 1049.
  const std::size_t end = std::min(s.problems, begin + s.chunkSize);
  const fs::path shrunk = chunkShrunk(s.jobDir, given.chunk);
  const RunReport report = judgeProblems(s, begin, end, shrunk, !s.quiet);
  // The collector takes this file's existence as the sign that the chunk is done, so it is written
  // last, after judging, and atomically, so that it never appears half written.
  formats::WriteFileAtomically(chunkReport(s.jobDir, given.chunk), reportJson(s, report));
  return 0;  // the verdicts are the collector's to give
}

int collectChunks(JudgeSettings& given) {
  JudgeSettings s = jobSettings(given);
  prepareReportFolder(s);
  RunReport merged;
  // One failure is kept for each signature over all chunks. The chunk number is kept with it
  // because the failure's files lie in that chunk's folder.
  std::map<std::string, std::pair<ShrunkFailure, std::size_t>> shrunk;  // and its chunk
  std::vector<std::size_t> missing;
  for (std::size_t chunk = 0; chunk < s.chunkCount(); ++chunk) {
    const fs::path file = chunkReport(s.jobDir, chunk);
    if (!fs::exists(file)) {
      // Missing chunks are gathered rather than refused at the first, so that one message can name
      // up to ten of them.
      missing.push_back(chunk);
      continue;
    }
    RunReport part;
    try {
      part = readReportJson(readOrThrow(file));
    } catch (const std::exception& e) {
      throw std::runtime_error(file.string() + ": " + e.what());
    }
    merged.results.insert(merged.results.end(), part.results.begin(), part.results.end());
    for (const ShrunkFailure& f : part.shrunk) {
      // When two chunks shrank failures of the same signature, shrinksFirst picks one by nodes,
      // links and origin, and the other is dropped.
      auto it = shrunk.find(f.signature());
      if (it == shrunk.end() ||
          shrinksFirst(f.fromNodes, f.fromLinks, f.from, it->second.first.fromNodes,
                       it->second.first.fromLinks, it->second.first.from))
        shrunk[f.signature()] = {f, chunk};
    }
  }
  if (!missing.empty()) {
    std::string list;
    for (std::size_t i = 0; i < missing.size() && i < 10; ++i)
      list += " " + std::to_string(missing[i]);
    throw UsageError(std::to_string(missing.size()) + " of " + std::to_string(s.chunkCount()) +
                     " chunks have no results yet:" + list + (missing.size() > 10 ? " ..." : ""));
  }
  // The check below compares each index with its position, which works only on sorted results.
  std::sort(merged.results.begin(), merged.results.end(),
            [](const ProblemResult& a, const ProblemResult& b) { return a.index < b.index; });
  // Comparing positions finds gaps and duplicates together: indices 0, 1, 1, 3 for four problems
  // have the right count but fail at position 2.
  for (std::size_t i = 0; i < merged.results.size(); ++i)
    if (merged.results.size() != s.problems || merged.results[i].index != i)
      throw std::runtime_error("the chunks' results do not cover problems 0 to " +
                               std::to_string(s.problems - 1) + " once each");
  // Only the failures kept above are copied out of their chunks' folders, in order of signature.
  for (const auto& [signature, entry] : shrunk) {
    copyShrunk(chunkShrunk(s.jobDir, entry.second) / entry.first.folder,
               s.shrunk / entry.first.folder);
    merged.shrunk.push_back(entry.first);
  }
  return finishRun(s, merged);
}

}  // namespace kestrane::judge
