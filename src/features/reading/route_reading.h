// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the routes in the view: the tooltip over a node or a link, the selected node's path
// from node 1 on the layer and in the message pane, fitting the layout into the window, and the
// routes the solver left, read from route.dat (path.dat in target mode) for all of these and
// for the exports. Everything is off until the user points, clicks or asks.
#pragma once

#include <QJsonObject>
#include <QRectF>
#include <optional>

#include "features/reading/route_tree.h"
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
  void ClearSelection() { Select(0); }
  const std::optional<NodeRoute>& Selection() const { return selection_; }
  // The laid-out nodes, their numbers included, in surface pixels.
  QRectF LayoutBounds() const;
  void FitLayout();
  void ZoomActualSize();
  // The routes of the current mode, read again when their files changed.
  const RouteTree& Routes();

  // The dump's "tooltip", "selection" and "viewport".
  void Dump(QJsonObject& dump) const;

  void Placing() override;
  void Placed() override { placed_ = true; }
  void Sent() override;
  bool Press(QPointF surfacePoint) override;
  void EmptyClick() override { ClearSelection(); }
  void Renewed() override { ClearSelection(); }
  std::vector<platform::ViewAction> Actions() override;

 private:
  // The node's number, with its label when it has one.
  QString NodeText(int node);

  CTarvikView& view_;
  AppContext& context_;
  NodeNames& names_;
  bool placed_ = false;
  std::optional<QString> tooltip_;
  std::optional<NodeRoute> selection_;
  RouteTree routes_;
  QString routesStamp_;
};

}  // namespace features
