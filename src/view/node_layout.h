// SPDX-License-Identifier: GPL-3.0-or-later
// Where the nodes go: the divisors and the minimum spacing of each resolution mode, and the
// scatter that draws random positions until no two nodes are too close.
#pragma once

#include <span>
#include <vector>

#include "view/random15.h"

struct LayoutParams {
  int divX = 0;     // divisor of the random x coordinate
  int divY = 0;     // divisor of the random y coordinate
  int spacing = 0;  // S: two nodes must differ by at least S in x or in y
};

// Mode 1 is 1024 x 768; every other mode is laid out as 800 x 600. nodeCount must be at least 1.
LayoutParams LayoutParamsFor(int resolutionMode, int nodeCount);

// An icon's top-left corner in client pixels.
struct NodePosition {
  int x = 0;
  int y = 0;
  friend bool operator==(const NodePosition&, const NodePosition&) = default;
};

bool TooClose(NodePosition a, NodePosition b, int spacing);

// True when no pair i < k of the layout is too close.
bool WellSpaced(std::span<const NodePosition> layout, int spacing);

// Draws positions for `count` nodes (r1 then r2 for each node in order) and draws them all
// anew until the layout is well spaced. Entry 0 is node 1. There is no limit on the attempts.
std::vector<NodePosition> ScatterNodes(Random15& random, int count, const LayoutParams& params);
