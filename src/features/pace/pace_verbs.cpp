// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/pace/pace_verbs.h"

namespace features {

namespace {

// Carries out the script's pace lines on a Pace. A handler returns a null string when done and an
// error text when the line cannot be obeyed.
QString RunPause(Pace& pace, const VerbLine&) {
  pace.Pause();
  return {};
}

QString RunResume(Pace& pace, const VerbLine&) {
  pace.Resume();
  return {};
}

QString RunStep(Pace& pace, const VerbLine&) {
  // StepOnce would pass over this silently; a script is told instead.
  if (!pace.IsPaused()) return QString("\"step\" needs the animation paused");
  pace.StepOnce();
  return {};
}

QString RunSpeed(Pace& pace, const VerbLine& line) {
  // Text that is no number converts to 0, which SetSpeed refuses.
  if (!pace.SetSpeed(line.args[0].toDouble()))
    return QString("the speed %1 is none of 0.25, 0.5, 1, 2 and 4").arg(line.args[0]);
  return {};
}

constexpr VerbRow<Pace> kVerbs[] = {
    {.name = "pause", .run = RunPause},
    {.name = "resume", .run = RunResume},
    {.name = "step", .run = RunStep},
    {.name = "speed", .minArgs = 1, .maxArgs = 1, .numberArgs = 1, .run = RunSpeed},
};

}  // namespace

std::span<const VerbRow<Pace>> PaceVerbs() { return kVerbs; }

}  // namespace features
