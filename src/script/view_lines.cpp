#include "script/view_lines.h"

#include <QPointF>

#include "view/tarvik_view.h"

namespace {

using Kind = CTarvikView::ExportKind;

std::optional<Kind> ExportKindOf(const QString& verb) {
  if (verb == "export-png") return Kind::Png;
  if (verb == "export-svg") return Kind::Svg;
  if (verb == "export-csv") return Kind::Csv;
  if (verb == "export-graphml") return Kind::GraphMl;
  return std::nullopt;
}

double Arg(const ScriptLine& line, int i) { return line.args[i].toDouble(); }

}  // namespace

std::optional<QString> RunViewLine(const ScriptLine& line, CTarvikView& view,
                                   const std::function<QString(const QString&)>& resolve) {
  const QString& verb = line.verb;
  if (verb == "hover") {
    view.Hover(QPointF(Arg(line, 0), Arg(line, 1)));
    return QString();
  }
  if (verb == "select") {
    if (line.args[0] == "none") {
      view.ClearSelection();
      return QString();
    }
    if (!view.IsPlaced()) return QString("no nodes are placed");
    const int node = line.args[0].toInt();
    if (node < 1 || node > view.m_nNodes) return QString("there is no node %1").arg(node);
    view.Select(node);
    return QString();
  }
  if (verb == "zoom") {
    const double scale = Arg(line, 0);
    if (scale < platform::kMinZoom || scale > platform::kMaxZoom)
      return QString("the zoom %1 lies outside %2 to %3")
          .arg(scale)
          .arg(platform::kMinZoom)
          .arg(platform::kMaxZoom);
    // Without a point, about the surface point at the window's centre.
    const QPointF about = line.args.size() == 3
                              ? QPointF(Arg(line, 1), Arg(line, 2))
                              : view.GetViewport().ToSurface(QPointF(view.width(), view.height()) / 2);
    view.ZoomAt(scale, about);
    return QString();
  }
  if (verb == "pan") {
    view.PanBy(Arg(line, 0), Arg(line, 1));
    return QString();
  }
  if (verb == "fit") {
    if (!view.IsPlaced()) return QString("no nodes are placed");
    view.FitLayout();
    return QString();
  }
  if (verb == "pause") {
    view.Pause();
    return QString();
  }
  if (verb == "resume") {
    view.Resume();
    return QString();
  }
  if (verb == "step") {
    if (!view.IsPaused()) return QString("\"step\" needs the animation paused");
    view.StepOnce();
    return QString();
  }
  if (verb == "speed") {
    if (!view.SetSpeed(Arg(line, 0)))
      return QString("the speed %1 is none of 0.25, 0.5, 1, 2 and 4").arg(line.args[0]);
    return QString();
  }
  if (const std::optional<Kind> kind = ExportKindOf(verb)) {
    const QString path = resolve(line.rest);
    QString error;
    if (!view.Export(*kind, path, &error)) return QString("cannot write %1: %2").arg(path, error);
    return QString();
  }
  return std::nullopt;
}
