// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/reading/node_highlight.h"

#include "features/reading/node_hover.h"
#include "view/node_table.h"
#include "view/tarvik_view.h"

namespace features {

// Turns node numbers into marks on the view's layer, kept under a group name. A path becomes one
// line through the icons' centres in the order given, and a single node becomes a ring.
void HighlightPath(CTarvikView& view, const QString& group, const std::vector<int>& path,
                   const QColor& colour) {
  std::vector<QPointF> points;
  for (int n : path)
    if (n >= 1 && n <= LastNode(view.m_nNodes)) points.push_back(IconCentre(view.g_nodes[n]));
  if (points.size() == 1) return HighlightNode(view, group, path.front(), colour);
  view.SetLayerGroup(group, {{points, colour, kPathWidth}});
}

void HighlightNode(CTarvikView& view, const QString& group, int node, const QColor& colour) {
  // Removing the group keeps an earlier ring from staying behind.
  if (node < 1 || node > LastNode(view.m_nNodes)) return view.RemoveLayerGroup(group);
  view.SetLayerGroup(group, {{{IconCentre(view.g_nodes[node])}, colour, kRingWidth, kRingRadius}});
}

}  // namespace features
