// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/route_check/check_verbs.h"

#include "check/route_checking.h"

namespace features {

namespace {

constexpr int kCheckWaitMs = 300'000;

QString CheckFaultArgument(const QStringList& args) {
  bool isInt = false;
  args[0].toInt(&isInt);
  if (args[0] != "none" && !isInt)
    return QString("\"%1\" is neither a node number nor \"none\"").arg(args[0]);
  return {};
}

QString RunCheckRoutes(RouteCheckView& check, const VerbLine& line) {
  // As 経路を検査 does, against the given graph file or the one of the last run; the line
  // waits for the verdict, which goes to the message pane and the dump.
  if (line.rest.isEmpty())
    check.CheckRoutes(false);
  else
    check.CheckAgainst(line.rest, false);
  if (!check.Checking().WaitForIdle(kCheckWaitMs))
    return QString("the check did not end within %1 s").arg(kCheckWaitMs / 1000);
  return {};
}

QString RunCheckFault(RouteCheckView& check, const VerbLine& line) {
  // As choosing a row of the report window does.
  const int index = line.args[0] == "none" ? -1 : line.args[0].toInt() - 1;
  if (!check.CheckingIfAny() || !check.CheckingIfAny()->Last())
    return QString("no check has run yet");
  if (!check.Checking().ChooseFault(index))
    return QString("the last check has no fault %1").arg(line.args[0]);
  return {};
}

QString RunCheckAfterRuns(RouteCheckView& check, const VerbLine& line) {
  if (line.args[0] != "on" && line.args[0] != "off")
    return QString("\"%1\" is neither on nor off").arg(line.args[0]);
  check.Checking().SetAfterRuns(line.args[0] == "on");
  return {};
}

using R = RestStart;
constexpr VerbRow<RouteCheckView> kVerbs[] = {
    {"check-routes", 0, -1, 0, 0, R::AfterVerb, nullptr, RunCheckRoutes},
    {"check-fault", 1, 1, 0, 0, R::AfterFirstArgument, CheckFaultArgument, RunCheckFault},
    {"check-after-runs", 1, 1, 0, 0, R::AfterFirstArgument, nullptr, RunCheckAfterRuns},
};

}  // namespace

std::span<const VerbRow<RouteCheckView>> CheckVerbs() { return kVerbs; }

}  // namespace features
