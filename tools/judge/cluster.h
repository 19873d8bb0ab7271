// SPDX-License-Identifier: GPL-3.0-or-later
// Judging on many machines without a scheduler of our own: --emit-jobs writes the problems as a
// job folder (job.json, one command line per chunk in `jobs` for GNU parallel, and `slurm.sh`
// for a Slurm job array), each line judges one chunk with --run-chunk into DIR/results, and
// --collect merges the chunks into the report a local run gives.
#pragma once

#include "judge_run.h"
#include "settings.h"

namespace kestrane::judge {

// Each returns the exit status; they throw UsageError or std::runtime_error in words.
int emitJobs(const JudgeSettings& settings);
int runChunk(JudgeSettings& settings);
int collectChunks(JudgeSettings& settings);

// Makes the report's folder before any judging, so that a long run cannot end in a report with
// nowhere to go; throws UsageError in words when it cannot be made.
void prepareReportFolder(const JudgeSettings& settings);

// Writes the report, prints the summary; 0 when every problem passed, 1 otherwise.
int finishRun(const JudgeSettings& settings, const RunReport& report);

}  // namespace kestrane::judge
