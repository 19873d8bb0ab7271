// SPDX-License-Identifier: GPL-3.0-or-later
#include "script/view_lines.h"

#include <QDir>
#include <QPointF>

#include "check/route_checking.h"
#include "view/tarvik_view.h"

namespace {

// Turns script lines about the view into calls on CTarvikView: hovering, selecting, zooming and
// panning, the animation, route checks and export. A function returns an empty string when its
// call was made and accepted, otherwise the reason. Arguments are read by index without counting,
// so the line must have been checked against its verb's limits before. State lives in the view
// alone, which makes the order of lines matter: a step needs a pause before it, and choosing a
// fault needs a check that has run.
double Arg(const ScriptLine& line, int i) { return line.args[i].toDouble(); }

// In milliseconds; the error message divides it by 1000 and says 300 s.
constexpr int kCheckWaitMs = 300'000;

}  // namespace

QString RunHover(CTarvikView& view, const ScriptLine& line) {
  view.Hover(QPointF(Arg(line, 0), Arg(line, 1)));
  return QString();
}

QString RunSelect(CTarvikView& view, const ScriptLine& line) {
  // Handled before the test for placed nodes, so clearing works without any.
  if (line.args[0] == "none") {
    view.ClearSelection();
    return QString();
  }
  if (!view.IsPlaced()) return QString("no nodes are placed");
  const int node = line.args[0].toInt();
  // Nodes count from 1, so a word that toInt turns into 0 is refused here too.
  if (node < 1 || node > view.m_nNodes) return QString("there is no node %1").arg(node);
  view.Select(node);
  return QString();
}

// Both limits themselves are allowed. ZoomAt takes a surface point: given coordinates go in as
// they are, while the window's centre, (400, 300) in a view of 800 by 600, is converted first.
QString RunZoom(CTarvikView& view, const ScriptLine& line) {
  const double scale = Arg(line, 0);
  if (scale < platform::kMinZoom || scale > platform::kMaxZoom)
    return QString("the zoom %1 lies outside %2 to %3")
        .arg(scale)
        .arg(platform::kMinZoom)
        .arg(platform::kMaxZoom);
  // Without a point, about the surface point at the window's centre.
  const QPointF about =
      line.args.size() == 3
          ? QPointF(Arg(line, 1), Arg(line, 2))
          : view.GetViewport().ToSurface(QPointF(view.width(), view.height()) / 2);
  view.ZoomAt(scale, about);
  return QString();
}

QString RunPan(CTarvikView& view, const ScriptLine& line) {
  view.PanBy(Arg(line, 0), Arg(line, 1));
  return QString();
}

QString RunFit(CTarvikView& view, const ScriptLine&) {
  if (!view.IsPlaced()) return QString("no nodes are placed");
  view.FitLayout();
  return QString();
}

QString RunPause(CTarvikView& view, const ScriptLine&) {
  view.Pause();
  return QString();
}

QString RunResume(CTarvikView& view, const ScriptLine&) {
  view.Resume();
  return QString();
}

QString RunStep(CTarvikView& view, const ScriptLine&) {
  if (!view.IsPaused()) return QString("\"step\" needs the animation paused");
  view.StepOnce();
  return QString();
}

QString RunSpeed(CTarvikView& view, const ScriptLine& line) {
  // SetSpeed decides which speeds are accepted; the list in the message is plain text and must be
  // kept in step with it.
  if (!view.SetSpeed(Arg(line, 0)))
    return QString("the speed %1 is none of 0.25, 0.5, 1, 2 and 4").arg(line.args[0]);
  return QString();
}

QString RunCheckRoutes(CTarvikView& view, const ScriptLine& line) {
  // As 経路を検査 does, against the given graph file or the one of the last run; the line
  // waits for the verdict, which goes to the message pane and the dump.
  check::RouteChecking& checking = view.Checking();
  if (line.rest.isEmpty())
    view.CheckRoutes(false);
  else
    checking.Start(QDir::currentPath(), line.rest, false);
  // Waiting here lets a dump on the next line show this check's result.
  if (!checking.WaitForIdle(kCheckWaitMs))
    return QString("the check did not end within %1 s").arg(kCheckWaitMs / 1000);
  return QString();
}

// A script counts faults from 1 and ChooseFault from 0, so 1 becomes 0; "none" becomes -1.
QString RunCheckFault(CTarvikView& view, const ScriptLine& line) {
  // As choosing a row of the report window does.
  const int index = line.args[0] == "none" ? -1 : line.args[0].toInt() - 1;
  // The pointer is tested before Last() is called on it.
  if (!view.CheckingIfAny() || !view.CheckingIfAny()->Last())
    return QString("no check has run yet");
  if (!view.Checking().ChooseFault(index))
    return QString("the last check has no fault %1").arg(line.args[0]);
  return QString();
}

QString RunCheckAfterRuns(CTarvikView& view, const ScriptLine& line) {
  // Any other word is refused, not taken as off.
  if (line.args[0] != "on" && line.args[0] != "off")
    return QString("\"%1\" is neither on nor off").arg(line.args[0]);
  view.Checking().SetAfterRuns(line.args[0] == "on");
  return QString();
}

// The resolver is passed in, so exporting needs no ScriptRunner. The message names the resolved
// path, which shows where the file was to go.
QString RunExport(CTarvikView& view, CTarvikView::ExportKind kind, const ScriptLine& line,
                  const std::function<QString(const QString&)>& resolve) {
  const QString path = resolve(line.rest);
  QString error;
  if (!view.Export(kind, path, &error)) return QString("cannot write %1: %2").arg(path, error);
  return QString();
}
