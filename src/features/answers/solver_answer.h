// SPDX-License-Identifier: GPL-3.0-or-later
// What a solver concluded, in words for the message pane, read from what it left: its exit
// status, its standard error (the seed that qos reports, the first line of an error) and the
// route lines it wrote. Runs that a signal or a later start ended are left to the pane's own
// report of how they ended.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

#include "data/route_file.h"

// What the run left of its answer file: one it wrote, none (no file, or only an earlier run's),
// or one it wrote empty.
enum class AnswerFile { Written, NotWritten, Empty };

struct SolverRun {
  bool search = false;  // search (one target) rather than qos (all routes)
  QString target;       // search's argument
  int exitCode = 0;
  QByteArray errorOutput;
  data::RouteVerdict verdict = data::RouteVerdict::None;  // of route.dat; path.dat has none
  std::vector<data::RouteLine> lines;                     // the route lines after the verdict
  int nodeCount = 0;                                      // of condition.dat
  AnswerFile answer = AnswerFile::Written;
};

// nullopt when there is nothing to add to the pane's report of the run's end.
std::optional<QString> SolverAnswer(const SolverRun& run);

// The seed in qos's "qos: seed N (...)" line, if it printed one.
std::optional<QString> ReportedSeed(const QByteArray& errorOutput);
