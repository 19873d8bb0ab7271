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
    {"open-experiment", 1, -1, 0, 0, R::AfterVerb, nullptr, RunOpen},
    {"save-experiment", 0, 0, 0, 0, R::AfterFirstArgument, nullptr, RunSave},
    {"rerun-same", 0, 0, 0, 0, R::AfterFirstArgument, nullptr, RunRerun},
    {"cancel-solver", 0, 0, 0, 0, R::AfterFirstArgument, nullptr, RunCancel},
    {"auto-place", 1, 1, 0, 0, R::AfterFirstArgument, CheckOnOff, RunAutoPlace},
    {"move-node", 3, 3, 3, 0, R::AfterFirstArgument, nullptr, RunMoveNode},
};

}  // namespace

std::span<const VerbRow<Experiments>> ExperimentVerbs() { return kVerbs; }

}  // namespace features
