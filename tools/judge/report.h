// SPDX-License-Identifier: GPL-3.0-or-later
// The judge's report: the JSON of every problem and shrunk failure (the same bytes from a local
// run and from the chunks of a cluster run merged, but for the times and memory measured), and
// the summary it prints.
#pragma once

#include <string>

#include "judge_run.h"
#include "settings.h"

namespace kestrane::judge {

std::string reportJson(const JudgeSettings& settings, const RunReport& report);

// Reads the results and shrunk failures back from a report; throws std::runtime_error in words.
RunReport readReportJson(const std::string& text);

std::string summaryText(const JudgeSettings& settings, const RunReport& report);

bool allPassed(const RunReport& report);

}  // namespace kestrane::judge
