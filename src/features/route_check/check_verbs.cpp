// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/route_check/check_verbs.h"

#include "check/route_checking.h"

namespace features {

namespace {

constexpr int kCheckWaitMs = 300'000;

QString CheckFaultArgument(const QStringList& args) {
  bool isNumber = false;
  args[0].toLongLong(&isNumber);
  if (args[0] != "none" && !isNumber)
    return QString("\"%1\" is neither a fault number nor \"none\"").arg(args[0]);
  return {};
}

// Why a fault number names no row of the report, or empty when it does.
QString FaultNumberReason(const QString& arg, int rows) {
  bool isNumber = false;
  const qlonglong n = arg.toLongLong(&isNumber);
  if (isNumber && n >= 1 && n <= rows) return {};
  if (rows == 0) return QString("the last check has no fault %1: it found none").arg(arg);
  return QString("the last check has no fault %1: its faults are 1 to %2").arg(arg).arg(rows);
}

QString RunCheckRoutes(RouteCheckView& check, const VerbLine& line) {
  // As 経路を検査 does, against the given graph file or the one of the last run; the line
  // waits for the verdict, which goes to the message pane and the dump.
  if (line.rest.isEmpty())
    check.CheckRoutes(false);
  else
    check.CheckAgainst(line.resolve(line.rest), false);
  if (!check.Checking().WaitForIdle(kCheckWaitMs))
    return QString("the check did not end within %1 s").arg(kCheckWaitMs / 1000);
  return {};
}

QString RunCheckFault(RouteCheckView& check, const VerbLine& line) {
  // As choosing a row of the report window does.
  if (!check.CheckingIfAny() || !check.CheckingIfAny()->Last())
    return QString("no check has run yet");
  check::RouteChecking& checking = check.Checking();
  if (line.args[0] == "none") {
    checking.ChooseFault(-1);
    return {};
  }
  if (QString reason = FaultNumberReason(line.args[0], checking.FaultRowCount()); !reason.isEmpty())
    return reason;
  if (checking.Refresh())
    return QString("the last check is out of date: the files it checked have changed");
  checking.ChooseFault(line.args[0].toInt() - 1);
  return {};
}

QString RunCheckAfterRuns(RouteCheckView& check, const VerbLine& line) {
  check.Checking().SetAfterRuns(line.args[0] == "on");
  return {};
}

using R = RestStart;
constexpr VerbRow<RouteCheckView> kVerbs[] = {
    {.name = "check-routes", .maxArgs = -1, .rest = R::AfterVerb, .run = RunCheckRoutes},
    {.name = "check-fault",
     .minArgs = 1,
     .maxArgs = 1,
     .check = CheckFaultArgument,
     .run = RunCheckFault},
    {.name = "check-after-runs",
     .minArgs = 1,
     .maxArgs = 1,
     .check = CheckOnOff,
     .run = RunCheckAfterRuns},
};

}  // namespace

std::span<const VerbRow<RouteCheckView>> CheckVerbs() { return kVerbs; }

}  // namespace features
