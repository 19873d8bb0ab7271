// SPDX-License-Identifier: GPL-3.0-or-later
#include "script/script_verbs.h"

#include <QFile>
#include <QJsonDocument>
#include <cmath>
#include <limits>

#include <vector>

#include "app/main_frame.h"
#include "app/tarvik_app.h"
#include "check/route_checking.h"
#include "features/common/file_saving.h"
#include "features/experiment/experiment_verbs.h"
#include "features/exports/export_verbs.h"
#include "features/figures/figure_verbs.h"
#include "features/import/import_verbs.h"
#include "features/pace/pace_verbs.h"
#include "features/reading/reading_verbs.h"
#include "features/route_check/check_verbs.h"
#include "features/trace/trace_verbs.h"
#include "features/view_features.h"
#include "platform/framework/dialog.h"
#include "platform/framework/file_writing.h"
#include "platform/framework/process.h"
#include "script/script_line.h"
#include "script/script_runner.h"
#include "script/state_dump.h"
#include "view/tarvik_view.h"

namespace {

// Carries out script lines on the application's own objects, through a table that ties each line
// type to its argument rules and to a function. The function gets the runner and the parsed line,
// reaches the main frame, the view or the open dialog through the runner, and returns an empty
// string or the reason the line could not run. The script's own rows and those of the view's
// features are joined into one vector, which the lookups at the end search. Arguments are read by
// index without counting, so a line must have passed its row's limits before it runs.
constexpr double kDefaultSolverWaitSeconds = 30.0;

// Refused while a dialog is open, so that a command does not reach the main frame behind it.
QString RunCommand(ScriptRunner& r, const ScriptLine& line) {
  if (r.OpenDialog()) return "a dialog is open; close it first";
  const int id = line.args[0].toInt();
  if (!r.App().MainFrame()->SendCommand(id))
    return QString("no part of the program handles command %1").arg(id);
  return {};
}

// The open dialog's control named by the line's first argument, or why there is none.
QString FindControl(ScriptRunner& r, const ScriptLine& line, platform::Dialog** dialog,
                    platform::Control* control) {
  *dialog = r.OpenDialog();
  // When a reason is returned, the caller must use neither the dialog nor the control.
  if (!*dialog) return QString("\"%1\" needs an open dialog").arg(line.verb);
  const int id = line.args[0].toInt();
  *control = (*dialog)->GetDlgItem(id);
  // An unknown id still yields a Control object, so its validity is asked before anything else
  // about it.
  if (!control->IsValid()) return QString("the dialog has no control %1").arg(id);
  return {};
}

QString RunClick(ScriptRunner& r, const ScriptLine& line) {
  platform::Dialog* dialog = nullptr;
  platform::Control control;
  if (QString missing = FindControl(r, line, &dialog, &control); !missing.isEmpty()) return missing;
  // A disabled control refuses the click, as it would for a person; the script goes on.
  if (!control.IsWindowEnabled()) return {};
  // Only an enabled control gets this far, so a greyed one never causes this error.
  if (!dialog->Click(control.Id()))
    return QString("control %1 cannot be clicked").arg(control.Id());
  return {};
}

QString RunSlider(ScriptRunner& r, const ScriptLine& line) {
  platform::Dialog* dialog = nullptr;
  platform::Control control;
  if (QString missing = FindControl(r, line, &dialog, &control); !missing.isEmpty()) return missing;
  // The kind is tested before the enabled state: the wrong kind of control is an error even when
  // greyed, while a greyed trackbar stays where it is and the line succeeds.
  if (control.Kind() != res::ControlKind::Trackbar)
    return QString("control %1 is not a trackbar").arg(control.Id());
  if (control.IsWindowEnabled()) dialog->MoveSlider(control.Id(), line.args[1].toInt());
  return {};
}

// Types line.rest rather than the arguments joined again, so inner blanks survive: "type 1000 a
// b" types "a  b" with both blanks.
QString RunType(ScriptRunner& r, const ScriptLine& line) {
  platform::Dialog* dialog = nullptr;
  platform::Control control;
  if (QString missing = FindControl(r, line, &dialog, &control); !missing.isEmpty()) return missing;
  if (control.Kind() != res::ControlKind::Edit)
    return QString("control %1 is not an edit box").arg(control.Id());
  dialog->TypeText(control.Id(), line.rest);
  return {};
}

// A "pick" line is read by the open-file dialog it answers; met on its own, nothing asked.
QString RunPick(ScriptRunner&, const ScriptLine&) {
  return "\"pick\" without an open-file dialog before it";
}

// The size test lets a bare "tick" through without reading args[0]; a count of 0 passes too and
// delivers nothing.
QString CheckTick(const QStringList& args) {
  if (args.size() == 1 && args[0].toInt() < 0) return "tick needs a count of 0 or more";
  return {};
}

QString RunTick(ScriptRunner& r, const ScriptLine& line) {
  CTarvikView& view = *r.App().MainFrame()->View();
  const int count = line.args.isEmpty() ? 1 : line.args[0].toInt();
  // The timer is asked again before each round, in case a delivery stops it: if the second of
  // "tick 5" did, the other three would be dropped and the line would still succeed. Painting
  // after each delivery brings the view up to date before the next one.
  for (int i = 0; i < count && view.IsTimerSet(CTarvikView::kPacketTimer); ++i) {
    view.DeliverTimer(CTarvikView::kPacketTimer);
    r.ServePaints();
  }
  return {};
}

QString CheckSeconds(const QStringList& args) {
  if (args.size() != 1) return {};
  bool ok = false;
  const double seconds = args[0].toDouble(&ok);
  if (!ok || !std::isfinite(seconds) || seconds < 0)
    return QString("\"%1\" is not a number of seconds").arg(args[0]);
  return {};
}

// A wait longer than the clock can count waits as long as it can, never less.
int WaitMilliseconds(double seconds) {
  constexpr int kLongest = std::numeric_limits<int>::max();
  const double ms = seconds * 1000.0;
  // Written as a negated test so that a nan also gives 0.
  if (!(ms > 0)) return 0;
  // The comparison is made in double, because casting a value beyond int's range is undefined.
  // 0.25 s gives 250; 3,000,000 s would be 3,000,000,000 ms and gives kLongest instead.
  return ms >= static_cast<double>(kLongest) ? kLongest : static_cast<int>(ms);
}

// Each of the two waits gets the full time, so "wait-solver 5" can take about 10 s. The programs
// come first, as the check follows their end.
QString RunWaitSolver(ScriptRunner& r, const ScriptLine& line) {
  const double seconds = line.args.isEmpty() ? kDefaultSolverWaitSeconds : line.args[0].toDouble();
  if (!r.WaitUntil([&r] { return platform::CollectEndedPrograms(r.Env()); },
                   WaitMilliseconds(seconds)))
    return QString("the started programs did not end within %1 s").arg(seconds);
  // The check that follows a run, when asked for, is part of the run's end.
  features::RouteCheckView& check = r.App().MainFrame()->Features().check;
  // HasChecking is asked first, so Checking() is not reached without one. WaitForIdle(0) leaves
  // the waiting to WaitUntil, which a termination signal can end.
  if (check.HasChecking() &&
      !r.WaitUntil([&check] { return check.Checking().WaitForIdle(0); }, WaitMilliseconds(seconds)))
    return QString("the check of the routes did not end within %1 s").arg(seconds);
  return {};
}

// Time passing as a person would let it, for a solver that is running or a file being written.
QString RunSleep(ScriptRunner& r, const ScriptLine& line) {
  // The condition never holds, so the full time passes unless a termination signal cuts it short.
  // The answer is false either way and is not used.
  r.WaitUntil([] { return false; }, WaitMilliseconds(line.args[0].toDouble()));
  return {};
}

// The path starts from the folder the program was started in, so a later change of the current
// directory does not move the picture.
QString RunSnapshot(ScriptRunner& r, const ScriptLine& line) {
  const QString path = r.Resolve(line.rest);
  QString reason;
  if (!SavePng(path, r.App().MainFrame()->View()->SurfaceImage(), &reason))
    return QString("cannot write %1: %2").arg(path, reason);
  return {};
}

QString RunDump(ScriptRunner& r, const ScriptLine& line) {
  const QString path = r.Resolve(line.rest);
  // The dialog may be null here: a dump works with or without one open.
  const QJsonDocument doc(DumpState(r.App(), r.Env(), r.OpenDialog()));
  QString reason;
  if (!platform::WriteWholeFile(path, doc.toJson(QJsonDocument::Indented), &reason))
    return QString("cannot write %1: %2").arg(path, reason);
  return {};
}

// A feature's rows, run on that feature of the main frame's view.
template <class F>
void Join(std::vector<ScriptVerb>& verbs, std::span<const features::VerbRow<F>> rows,
          F ViewFeatures::*feature) {
  // The entry copies the row's function and the member pointer, and looks the feature up only when
  // a line runs, because the table is made before there is a main frame.
  for (const features::VerbRow<F>& row : rows)
    verbs.push_back({.name = row.name,
                     .minArgs = row.minArgs,
                     .maxArgs = row.maxArgs,
                     .intArgs = row.intArgs,
                     .numberArgs = row.numberArgs,
                     .rest = row.rest,
                     .check = row.check,
                     .run = [run = row.run, feature](ScriptRunner& r, const ScriptLine& line) {
                       // Gives the feature a way to resolve paths without knowing ScriptRunner. It
                       // holds the runner by reference, so it must not be kept after the call.
                       const features::VerbLine verbLine{
                           line.args, line.rest, [&r](const QString& p) { return r.Resolve(p); }};
                       return run(r.App().MainFrame()->Features().*feature, verbLine);
                     }});
}

using R = RestStart;
// Verbs whose text may hold blanks have no upper limit: "snapshot my net.png" counts as two
// arguments but names one file. AfterVerb puts the first argument into rest as well, while "type"
// keeps its control id out of it.
const ScriptVerb kVerbs[] = {
    {.name = "command", .minArgs = 1, .maxArgs = 1, .intArgs = 1, .run = RunCommand},
    {.name = "click", .minArgs = 1, .maxArgs = 1, .intArgs = 1, .run = RunClick},
    {.name = "slider", .minArgs = 2, .maxArgs = 2, .intArgs = 2, .run = RunSlider},
    {.name = "type", .minArgs = 1, .maxArgs = -1, .intArgs = 1, .run = RunType},
    {.name = "pick", .minArgs = 1, .maxArgs = -1, .rest = R::AfterVerb, .run = RunPick},
    {.name = "tick", .maxArgs = 1, .intArgs = 1, .check = CheckTick, .run = RunTick},
    {.name = "wait-solver", .maxArgs = 1, .check = CheckSeconds, .run = RunWaitSolver},
    {.name = "sleep", .minArgs = 1, .maxArgs = 1, .check = CheckSeconds, .run = RunSleep},
    {.name = "snapshot", .minArgs = 1, .maxArgs = -1, .rest = R::AfterVerb, .run = RunSnapshot},
    {.name = "dump", .minArgs = 1, .maxArgs = -1, .rest = R::AfterVerb, .run = RunDump},
};

// Runs during static initialisation, so each feature's table must be usable by then. The script's
// own rows go in first and the lookup takes the first match, so a feature row reusing one of their
// names would never be found.
std::vector<ScriptVerb> AllVerbs() {
  std::vector<ScriptVerb> verbs(std::begin(kVerbs), std::end(kVerbs));
  Join(verbs, features::ReadingVerbs(), &ViewFeatures::reading);
  Join(verbs, features::PaceVerbs(), &ViewFeatures::pace);
  Join(verbs, features::ExportVerbs(), &ViewFeatures::exports);
  Join(verbs, features::FigureVerbs(), &ViewFeatures::figures);
  Join(verbs, features::CheckVerbs(), &ViewFeatures::check);
  Join(verbs, features::ExperimentVerbs(), &ViewFeatures::experiments);
  Join(verbs, features::TraceVerbs(), &ViewFeatures::trace);
  Join(verbs, features::ImportVerbs(), &ViewFeatures::import);
  return verbs;
}

// Made once, before the first line runs, and never changed.
const std::vector<ScriptVerb> kAllVerbs = AllVerbs();

}  // namespace

// The span refers to kAllVerbs itself; since that vector does not change, the entries and pointers
// to them stay valid while the program runs.
std::span<const ScriptVerb> ScriptVerbs() { return kAllVerbs; }

// The name must match exactly, case included, so "Command" finds nothing.
const ScriptVerb* FindScriptVerb(const QString& name) {
  for (const ScriptVerb& v : kAllVerbs)
    if (name == QLatin1String(v.name)) return &v;
  return nullptr;
}
