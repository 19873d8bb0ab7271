// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/experiment/experiment_verbs.h"

namespace features {

namespace {

// The pane says why, in the program's words; the script's line says it failed.
QString Refused(const char* what) { return QString("%1 could not be done (see status)").arg(what); }

QString RunOpen(Experiments& e, const VerbLine& line) {
  return e.Open(line.resolve(line.rest)) ? QString() : Refused("open-experiment");
}

QString RunSave(Experiments& e, const VerbLine&) {
  return e.Save() ? QString() : Refused("save-experiment");
}

QString RunRerun(Experiments& e, const VerbLine&) {
  return e.RerunSame() ? QString() : Refused("rerun-same");
}

// Nothing running to stop is said in the pane, and is no failure of the line.
QString RunCancel(Experiments& e, const VerbLine&) {
  e.CancelSolver();
  return {};
}

QString RunAutoPlace(Experiments& e, const VerbLine& line) {
  e.SetAutoPlace(line.args[0] == "on");
  return {};
}

QString RunMoveNode(Experiments& e, const VerbLine& line) {
  QString error;
  e.MoveNode(line.args[0].toInt(), line.args[1].toInt(), line.args[2].toInt(), &error);
  return error;
}

using R = RestStart;
constexpr VerbRow<Experiments> kVerbs[] = {
    {.name = "open-experiment", .minArgs = 1, .maxArgs = -1, .rest = R::AfterVerb, .run = RunOpen},
    {.name = "save-experiment", .run = RunSave},
    {.name = "rerun-same", .run = RunRerun},
    {.name = "cancel-solver", .run = RunCancel},
    {.name = "auto-place", .minArgs = 1, .maxArgs = 1, .check = CheckOnOff, .run = RunAutoPlace},
    {.name = "move-node", .minArgs = 3, .maxArgs = 3, .intArgs = 3, .run = RunMoveNode},
};

}  // namespace

std::span<const VerbRow<Experiments>> ExperimentVerbs() { return kVerbs; }

}  // namespace features
