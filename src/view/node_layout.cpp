// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/node_layout.h"

#include <cstdlib>

// Spacing shrinks as the node count grows, from 110 for 10 nodes to 11 for 99 in the smaller mode,
// and ScatterNodes redraws the whole layout until each pair keeps it.
LayoutParams LayoutParamsFor(int resolutionMode, int nodeCount) {
  if (resolutionMode == 1) return {34, 52, 1500 / nodeCount};
  return {48, 70, 1100 / nodeCount};
}

bool TooClose(NodePosition a, NodePosition b, int spacing) {
  return std::abs(a.x - b.x) < spacing && std::abs(a.y - b.y) < spacing;
}

bool WellSpaced(std::span<const NodePosition> layout, int spacing) {
  for (size_t i = 0; i < layout.size(); ++i)
    for (size_t k = i + 1; k < layout.size(); ++k)
      if (TooClose(layout[i], layout[k], spacing)) return false;
  return true;
}

std::vector<NodePosition> ScatterNodes(Random15& random, int count, const LayoutParams& params) {
  std::vector<NodePosition> layout(static_cast<size_t>(std::max(count, 0)));
  do {
    for (NodePosition& p : layout) {
      // With divX 48 the largest draw, 32767, gives 682 + 20 = 702.
      p.x = random.Next() / params.divX + 20;
      p.y = random.Next() / params.divY + 15;
    }
  } while (layout.size() >= 2 && !WellSpaced(layout, params.spacing));
  return layout;
}
