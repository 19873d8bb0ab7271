// SPDX-License-Identifier: GPL-3.0-or-later
// What a feature hears from the network view, and what it may add to it. The view knows nothing
// of the features: it calls every ViewHooks it was given, in the order given, at these points
// of its own handlers, which otherwise do exactly what the view has always done.
//
//   Placing   node placement begins (timer 1 already killed): what belonged to the old layout
//             goes now, whatever the placement then finds.
//   GraphRead the graph file was loaded into the table: lines and nodes the table had no room
//             for (both 0 when everything fitted).
//   Layout    placement is about to scatter the nodes: the first hook that gives a position for
//             each of the nodes 1 to N places them there instead, and no random number is drawn
//             (an experiment reopened with the layout it was saved with).
//   Placed    placement completed: the nodes stand (layout state 3).
//   Sent      送信 loaded the next hops and started timer 1.
//   Stopped   停止 killed timer 1.
//   Ticked    the packets made one step and a repaint was asked for (a tick of timer 1, after
//             the timer was set again, or one step while the timer does not run).
//   Painted   a paint drew the network onto the surface.
//   Renewed   the document is new (Ctrl+N): what the user picked out on the view goes.
//   Pointer   at surface points: Hover (the first tooltip given wins), Press (the first feature
//             that takes a left press gets the Move events and the Release of that drag; nobody
//             taking it makes it a pan of the viewport, or an empty click when it did not move),
//             EmptyClick.
//   Actions   the feature's entries of the view's context menu, which also answer their keys;
//             build them from one table of features::ActionRow (features/action_rows.h).
#pragma once

#include <QPointF>
#include <QString>
#include <optional>
#include <vector>

#include "platform/framework/view_action.h"
#include "view/node_layout.h"

class ViewHooks {
 public:
  virtual ~ViewHooks() = default;

  virtual void Placing() {}
  virtual void GraphRead(int /*skippedLines*/, int /*unplacedNodes*/) {}
  virtual std::optional<std::vector<NodePosition>> Layout(int /*nodeCount*/) {
    return std::nullopt;
  }
  virtual void Placed() {}
  virtual void Sent() {}
  virtual void Stopped() {}
  virtual void Ticked() {}
  virtual void Painted() {}
  virtual void Renewed() {}

  virtual std::optional<QString> Hover(QPointF) { return std::nullopt; }
  virtual bool Press(QPointF) { return false; }
  virtual void Move(QPointF) {}
  virtual void Release(QPointF) {}
  virtual void EmptyClick() {}

  virtual std::vector<platform::ViewAction> Actions() { return {}; }
};
