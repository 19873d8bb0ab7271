// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/reading/reading_verbs.h"

#include "platform/raster/viewport.h"
#include "view/tarvik_view.h"

namespace features {

namespace {

// Carries out the script's lines for reading the routes: pointing, selecting, zooming, panning and
// fitting. The check functions look at the arguments alone, while the run functions also need the
// view's state, such as a placement or the zoom's limits. Both return a null string when all is
// well and an error text otherwise.
double Arg(const VerbLine& line, int i) { return line.args[i].toDouble(); }

QString CheckSelect(const QStringList& args) {
  bool isInt = false;
  // Only the flag matters here; RunSelect converts the text again.
  args[0].toInt(&isInt);
  if (args[0] != "none" && !isInt)
    return QString("\"%1\" is neither a node number nor \"none\"").arg(args[0]);
  return {};
}

QString CheckZoom(const QStringList& args) {
  // The table can bound the count from 1 to 3 but cannot leave out 2, an X without its Y.
  if (args.size() == 2) return "\"zoom\" takes a factor, or a factor and a point X Y";
  return {};
}

QString RunHover(RouteReading& reading, const VerbLine& line) {
  reading.Hover(QPointF(Arg(line, 0), Arg(line, 1)));
  return {};
}

QString RunSelect(RouteReading& reading, const VerbLine& line) {
  if (line.args[0] == "none") {
    reading.ClearSelection();
    return {};
  }
  // Select would silently do nothing without a placement; the script gets a reason instead.
  if (!reading.IsPlaced()) return QString("no nodes are placed");
  const int node = line.args[0].toInt();
  // Select treats a number outside the table as clearing, so such a number is stopped before it
  // drops the selection.
  if (node < 1 || node > reading.View().m_nNodes) return QString("there is no node %1").arg(node);
  reading.Select(node);
  return {};
}

QString RunZoom(RouteReading& reading, const VerbLine& line) {
  CTarvikView& view = reading.View();
  const double scale = Arg(line, 0);
  // Refused, not cut to the nearest limit; both limits themselves are allowed.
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
  if (!platform::CanZoomAbout(view.GetViewport(), scale, about))
    return QString("the point %1 %2 is too far out to zoom about").arg(line.args[1], line.args[2]);
  view.ZoomAt(scale, about);
  return {};
}

QString RunPan(RouteReading& reading, const VerbLine& line) {
  reading.View().PanBy(Arg(line, 0), Arg(line, 1));
  return {};
}

QString RunFit(RouteReading& reading, const VerbLine&) {
  // There is no layout to fit before a placement.
  if (!reading.IsPlaced()) return QString("no nodes are placed");
  reading.FitLayout();
  return {};
}

// "select" has no numberArgs because it also takes "none"; CheckSelect tests its argument.
constexpr VerbRow<RouteReading> kVerbs[] = {
    {.name = "hover", .minArgs = 2, .maxArgs = 2, .numberArgs = 2, .run = RunHover},
    {.name = "select", .minArgs = 1, .maxArgs = 1, .check = CheckSelect, .run = RunSelect},
    {.name = "zoom",
     .minArgs = 1,
     .maxArgs = 3,
     .numberArgs = 3,
     .check = CheckZoom,
     .run = RunZoom},
    {.name = "pan", .minArgs = 2, .maxArgs = 2, .numberArgs = 2, .run = RunPan},
    {.name = "fit", .run = RunFit},
};

}  // namespace

std::span<const VerbRow<RouteReading>> ReadingVerbs() { return kVerbs; }

}  // namespace features
