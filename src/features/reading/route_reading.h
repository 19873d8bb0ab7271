// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the routes in the view: the tooltip over a node or a link, the selected node's path
// from node 1 on the layer and in the message pane, fitting the layout into the window, and the
// one snapshot of the network and its routes (route_snapshot.h) that all of these and the
// exports read. When the files change after it, a notice on the view says that the picture is
// the earlier run's until the next placement. Everything is off until the user points, clicks
// or asks.
#pragma once

#include <QJsonObject>
#include <QRectF>
#include <optional>

#include "features/reading/route_snapshot.h"
#include "features/reading/route_tree.h"
#include "platform/os/file_watch.h"
#include "view/view_hooks.h"

class AppContext;
class CTarvikView;

namespace features {

class NodeNames;

class RouteReading : public ViewHooks {
 public:
  // The nodes are named by `names` where the graph file's nodes file gives labels.
  RouteReading(CTarvikView& view, AppContext& context, NodeNames& names);

  CTarvikView& View() const { return view_; }
  bool IsPlaced() const { return placed_; }
  // The tooltip at a surface point, also kept as the last one shown; nullopt over nothing.
  std::optional<QString> Hover(QPointF surfacePoint) override;
  const std::optional<QString>& LastTooltip() const { return tooltip_; }
  // Highlights node's path from node 1 and reports it in the message pane; 0 clears.
  void Select(int node);
  // As the user clears it: the pane's idle text comes back when there was a selection.
  void ClearSelection();
  const std::optional<NodeRoute>& Selection() const { return selection_; }
  // The laid-out nodes, their numbers included, in surface pixels.
  QRectF LayoutBounds() const;
  void FitLayout();
  void ZoomActualSize();
  // The routes as the last placement, or the 送信 after it, found them.
  const RouteTree& Routes() const { return snapshot_.Routes(); }
  // Whether the files changed since; shows or removes the view's notice to match.
  bool Stale();

  // The node's number, with its label when the graph file's nodes file gives one.
  QString NodeText(int node);

  // The dump's "tooltip", "selection" and "viewport", and "stale" in its "view".
  void Dump(QJsonObject& dump) const;

  void Placing() override;
  void Placed() override;
  void Sent() override;
  void Painted() override { Stale(); }
  bool Press(QPointF surfacePoint) override;
  void EmptyClick() override { ClearSelection(); }
  void Renewed() override { ClearSelection(); }
  std::vector<platform::ViewAction> Actions() override;

 private:
  bool TargetMode() const { return targetMode_; }
  void Unselect();

  CTarvikView& view_;
  AppContext& context_;
  NodeNames& names_;
  bool placed_ = false;
  bool targetMode_ = false;  // of the snapshot
  std::optional<QString> tooltip_;
  std::optional<NodeRoute> selection_;
  RouteSnapshot snapshot_;
  // On the desktop, files that change while nothing else happens are noticed too.
  platform::FileWatch watch_{[this] { Stale(); }};
};

}  // namespace features
