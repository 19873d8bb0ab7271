// SPDX-License-Identifier: GPL-3.0-or-later
// A run of the judge over problems [begin, end) of a seed: every problem judged on `jobs`
// threads (each run a process of its own), then the smallest failure of each kind shrunk and
// written out as a folder that is ready to run.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "settings.h"

namespace kestrane::judge {

struct ProblemResult {
  std::size_t index = 0;
  std::string className, family;
  int nodes = 0;
  std::size_t links = 0;
  Outcome outcome = Outcome::Correct;
  std::string stage, fault, reason;
  double milliseconds = 0;
  long peakKb = 0;
  std::string signature() const;  // class and the verdict's signature
};

struct ShrunkFailure {
  std::string folder;  // relative to the shrunk folders' root
  std::string className, stage, fault, reason;
  Outcome outcome = Outcome::Correct;
  std::size_t from = 0;  // the problem it was shrunk from, and its size
  int fromNodes = 0;
  std::size_t fromLinks = 0;
  int nodes = 0;
  std::size_t links = 0;
  bool complete = false;
  int tries = 0;
  std::string signature() const;
};

struct RunReport {
  std::vector<ProblemResult> results;  // by index
  std::vector<ShrunkFailure> shrunk;   // by signature
  double seconds = 0;
};

// Throws std::runtime_error when the solver cannot be started at all.
RunReport judgeProblems(const JudgeSettings& settings, std::size_t begin, std::size_t end,
                        const std::filesystem::path& shrunkRoot, bool showProgress);

// Whether problem a is the one to shrink rather than b: the smaller, then the earlier.
bool shrinksFirst(int aNodes, std::size_t aLinks, std::size_t aIndex, int bNodes,
                  std::size_t bLinks, std::size_t bIndex);

}  // namespace kestrane::judge
