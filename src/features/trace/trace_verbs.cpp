// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/trace/trace_verbs.h"

namespace features {

namespace {

// Ties the script's trace verbs to TraceView through one table of rows, each with its argument
// limits and the function to run. Those functions return an empty string on success and the reason
// otherwise; stepping either way or to the end needs an open trace. CountArgument refuses "0" and
// "x" alike, as toInt gives 0 for both, and Count takes 1 when no number is given.
QString CountArgument(const QStringList& args) {
  if (!args.isEmpty() && args[0].toInt() < 1)
    return QString("\"%1\" is not a count of at least 1").arg(args[0]);
  return {};
}

int Count(const VerbLine& line) { return line.args.isEmpty() ? 1 : line.args[0].toInt(); }

QString RunLoad(TraceView& trace, const VerbLine& line) {
  // An empty path makes Load take the last run's trace.
  return trace.Load(line.rest.isEmpty() ? QString() : line.resolve(line.rest));
}

QString RunStep(TraceView& trace, const VerbLine& line) {
  if (!trace.IsOpen()) return QString("no trace is open (trace-load first)");
  trace.StepBy(Count(line));
  return {};
}

QString RunBack(TraceView& trace, const VerbLine& line) {
  if (!trace.IsOpen()) return QString("no trace is open (trace-load first)");
  trace.BackBy(Count(line));
  return {};
}

QString RunEnd(TraceView& trace, const VerbLine&) {
  if (!trace.IsOpen()) return QString("no trace is open (trace-load first)");
  trace.End();
  return {};
}

QString RunClose(TraceView& trace, const VerbLine&) {
  trace.Close();
  return {};
}

QString RunRecord(TraceView& trace, const VerbLine& line) {
  // Reads args[0] unchecked, relying on minArgs = 1 in its row.
  trace.SetRecording(line.args[0] == "on");
  return {};
}

using R = RestStart;
constexpr VerbRow<TraceView> kVerbs[] = {
    {.name = "trace-load", .maxArgs = -1, .rest = R::AfterVerb, .run = RunLoad},
    {.name = "trace-step", .maxArgs = 1, .intArgs = 1, .check = CountArgument, .run = RunStep},
    {.name = "trace-back", .maxArgs = 1, .intArgs = 1, .check = CountArgument, .run = RunBack},
    {.name = "trace-end", .run = RunEnd},
    {.name = "trace-close", .run = RunClose},
    {.name = "trace-record", .minArgs = 1, .maxArgs = 1, .check = CheckOnOff, .run = RunRecord},
};

}  // namespace

std::span<const VerbRow<TraceView>> TraceVerbs() { return kVerbs; }

}  // namespace features
