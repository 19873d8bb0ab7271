// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/reading/route_reading.h"

#include <QJsonArray>
#include <cmath>

#include "data/app_context.h"
#include "data/route_file.h"
#include "features/common/action_rows.h"
#include "features/common/node_names.h"
#include "features/reading/node_highlight.h"
#include "features/reading/node_hover.h"
#include "platform/framework/env.h"
#include "platform/framework/strings.h"
#include "platform/framework/translation.h"
#include "platform/os/byte_names.h"
#include "res/resource_ids.h"
#include "view/node_table.h"
#include "view/tarvik_view.h"

namespace features {

namespace {

// Answers pointer and menu requests about the placed network: hit tests become tooltips or a
// selected path, which goes to an overlay group and the message pane. The view's hooks drive the
// state. Placing drops the snapshot and the selection, Placed takes a new snapshot, and Sent reads
// the routes again and selects the same node anew. Hover and Select both draw on that snapshot
// through Routes(), and while placed_ is false neither shows anything.
const QString kSelectionGroup = "selection";
const QColor kPathColour(255, 140, 0, 170);
const QColor kOriginColour(0, 160, 0);
const QColor kTargetColour(210, 0, 120);
// The number drawn right and below the icon.
constexpr double kLabelReach = 13 + 16;
constexpr double kFitMargin = 12;

bool Placed(RouteReading& r) { return r.IsPlaced(); }

// The conditions on fitting and clearing mirror the state their handlers test, placed_ and
// selection_.
const ActionRow<RouteReading> kActions[] = {
    {.text = "ウィンドウに合わせる", .run = &RouteReading::FitLayout, .enabled = Placed},
    {.text = "等倍で表示", .key = "Ctrl+0", .run = &RouteReading::ZoomActualSize},
    {.text = "選択を解除",
     .key = "Esc",
     .run = &RouteReading::ClearSelection,
     .enabled = [](RouteReading& r) { return r.Selection().has_value(); }},
};

}  // namespace

RouteReading::RouteReading(CTarvikView& view, AppContext& context, NodeNames& names)
    : view_(view), context_(context), names_(names) {}

// Refresh comes before Label on each call, so the label is looked up for the graph file named now,
// not the one named at the placement.
QString RouteReading::NodeText(int node) {
  names_.Refresh(context_.app.m_strGraphFile);
  return NodeWithName(node, names_.Label(node));
}

// Sets the notice on both outcomes, so calling it after any change of the snapshot or the files is
// enough to bring the view in line.
bool RouteReading::Stale() {
  const bool stale = snapshot_.Stale();
  view_.SetLayerNotice(stale ? platform::Tr("表示は前回の実行のものです — ノード配置で更新")
                             : QString());
  return stale;
}

// The last tooltip is dropped first, so a miss or an unplaced network leaves nullopt for
// LastTooltip and the dump as well.
std::optional<QString> RouteReading::Hover(QPointF surfacePoint) {
  tooltip_.reset();
  if (!placed_) return tooltip_;
  Stale();
  const int linkCount = context_.app.m_nLinkCount;
  // The tolerance is in surface units and shrinks as the view is enlarged: 8 at scale 0.5, 4 at
  // scale 1, and at scale 4 the quotient 1 is raised to the floor of 2.
  const NetworkHit hit = HitTest(view_.g_nodes, view_.m_nNodes, linkCount, surfacePoint,
                                 std::max(2.0, 4.0 / view_.GetViewport().scale));
  // Node 0 means no hit, here and for linkFrom. A node wins over a link.
  if (hit.node != 0) {
    const RouteTree& routes = Routes();
    tooltip_ = NodeTooltip(RouteTo(routes, hit.node),
                           LinksOf(view_.g_nodes, view_.m_nNodes, linkCount, hit.node, routes),
                           TargetMode(), NodeText(hit.node));
  } else if (hit.linkFrom != 0) {
    const NodeRecord& r = view_.g_nodes[hit.linkFrom];
    const int to = r.linkTo[hit.linkSlot];
    tooltip_ = LinkTooltip(hit.linkFrom, to, r.linkValue[hit.linkSlot],
                           RouteUsesLink(Routes(), hit.linkFrom, to));
  }
  return tooltip_;
}

// Takes the press only when it lands on a node, with no tolerance. Otherwise it returns false and
// leaves the selection as it was.
bool RouteReading::Press(QPointF surfacePoint) {
  if (!placed_) return false;
  const NetworkHit hit =
      HitTest(view_.g_nodes, view_.m_nNodes, context_.app.m_nLinkCount, surfacePoint, 0);
  if (hit.node == 0) return false;
  Select(hit.node);
  return true;
}

// Uses Unselect rather than ClearSelection so that the message pane keeps its text. Stale comes
// last: a cleared snapshot is never stale, so this removes the notice of the old picture.
void RouteReading::Placing() {
  placed_ = false;
  watch_.Stop();
  snapshot_.Clear();
  Unselect();
  Stale();
}

void RouteReading::Placed() {
  placed_ = true;
  // Kept as a copy so that the wording of tooltips and messages does not switch when the
  // application's mode flag changes later.
  targetMode_ = context_.app.m_bTargetMode == 1;
  snapshot_.Take(context_.app.m_strGraphFile, targetMode_);
  // The notice follows the files as they change, heard from the system, never polled.
  if (!context_.env.VirtualClock())
    watch_.Watch({platform::NameFromBytes(context_.app.m_strGraphFile),
                  QString::fromLatin1(data::kRouteFile), QString::fromLatin1(data::kPathFile)});
  Stale();
}

void RouteReading::Sent() {
  targetMode_ = context_.app.m_bTargetMode == 1;
  snapshot_.TakeRoutes(targetMode_);
  Stale();
  // The routes may have changed with the file: the selection follows them.
  if (selection_) Select(selection_->node);
}

void RouteReading::Unselect() {
  selection_.reset();
  view_.RemoveLayerGroup(kSelectionGroup);
}

void RouteReading::ClearSelection() {
  // Read before Unselect empties the selection. With nothing selected, the message now in the pane
  // is left alone.
  const bool had = selection_.has_value();
  Unselect();
  if (had) context_.env.ShowInMessagePane(platform::LoadString(res::kIdsIdle));
}

void RouteReading::Select(int node) {
  // Node 0, a number past the last node, or an unplaced network all act as clearing, so callers
  // need no range check of their own.
  if (node < 1 || node > LastNode(view_.m_nNodes) || !placed_) return ClearSelection();
  Stale();
  selection_ = RouteTo(Routes(), node);
  std::vector<platform::OverlayShape> shapes;
  // A path of one node, which is node 1 itself, and the empty path of an unreachable node have no
  // line to draw.
  if (selection_->path.size() > 1) {
    std::vector<QPointF> points;
    for (int n : selection_->path) points.push_back(IconCentre(view_.g_nodes[n]));
    shapes.push_back({points, kPathColour, kPathWidth});
  }
  // The rings do not depend on a route, so an unreachable node is still marked. Node 1 selected
  // gets the origin's ring only.
  shapes.push_back({{IconCentre(view_.g_nodes[1])}, kOriginColour, kRingWidth, kRingRadius});
  if (node != 1)
    shapes.push_back({{IconCentre(view_.g_nodes[node])}, kTargetColour, kRingWidth, kRingRadius});
  view_.SetLayerGroup(kSelectionGroup, std::move(shapes));
  const NodeRoute& r = *selection_;
  if (!r.Reachable())
    context_.env.ShowInMessagePane(
        TargetMode()
            ? platform::Tr("ノード %1 は特定経路探索の経路上にありません").arg(NodeText(node))
            : platform::Tr("ノード %1 へはノード 1 から到達できません").arg(NodeText(node)));
  else
    context_.env.ShowInMessagePane(
        // One pass of arg: a label holding "%2" stays as it is.
        platform::Tr("ノード %1 への経路 %2：値 %3、%4 ホップ")
            .arg(NodeText(node), FormatPath(r.path),
                 r.value ? FormatRouteValue(*r.value) : platform::Tr("不明"),
                 QString::number(r.Hops())));
}

// Unites one square of 29 pixels per node, starting at its truncated position. Nodes at (10.7,
// 20.2) and (100, 50) give a rectangle from (10, 20) to (129, 79). Without nodes the result is a
// null rectangle.
QRectF RouteReading::LayoutBounds() const {
  QRectF bounds;
  for (int n = 1; n <= LastNode(view_.m_nNodes); ++n) {
    const NodeRecord& r = view_.g_nodes[n];
    const QRectF icon(std::trunc(r.x), std::trunc(r.y), kLabelReach, kLabelReach);
    bounds = bounds.isNull() ? icon : bounds.united(icon);
  }
  return bounds;
}

void RouteReading::FitLayout() {
  if (!placed_) return;
  // The margin goes on all four sides, so bounds of 119 by 59 are fitted as 143 by 83.
  view_.FitSurfaceRect(LayoutBounds().adjusted(-kFitMargin, -kFitMargin, kFitMargin, kFitMargin));
}

// A default Viewport replaces the offsets along with the scale, so panning is undone too.
void RouteReading::ZoomActualSize() { view_.SetViewport({}); }

std::vector<platform::ViewAction> RouteReading::Actions() {
  return BuildActions<RouteReading>(*this, kActions);
}

void RouteReading::Dump(QJsonObject& dump) const {
  // toObject returns a copy, so the object is changed and stored back, which keeps the keys others
  // put in "view".
  QJsonObject view = dump["view"].toObject();
  // Asks the snapshot directly, since dumping must not touch the view's notice.
  view["stale"] = snapshot_.Stale();
  dump["view"] = view;
  dump["tooltip"] = tooltip_ ? QJsonValue(*tooltip_) : QJsonValue::Null;
  if (selection_) {
    // An unreachable selection is written with an empty path and null hops, because Hops() would
    // give -1 for it.
    const NodeRoute& r = *selection_;
    QJsonArray path;
    for (int n : r.path) path.append(n);
    dump["selection"] =
        QJsonObject{{"node", r.node},
                    {"path", path},
                    {"value", r.value ? QJsonValue(*r.value) : QJsonValue::Null},
                    {"hops", r.Reachable() ? QJsonValue(r.Hops()) : QJsonValue::Null}};
  } else {
    dump["selection"] = QJsonValue::Null;
  }
  const platform::Viewport& vp = view_.GetViewport();
  dump["viewport"] = QJsonObject{{"scale", vp.scale}, {"dx", vp.dx}, {"dy", vp.dy}};
}

}  // namespace features
