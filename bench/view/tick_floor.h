// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of a tick's drawing: the drawing one paint of the network does (the same sprite
// blits with their raster operations, the same lines, the same text cells, at the same places,
// in the same order), captured from the node table as a list of operations and replayed as
// plain loops over one 32-bit raster. No toolkit, no damage tracking, no presentation: what
// the pixels alone cost.
#pragma once

#include <QImage>
#include <cstdint>
#include <vector>

#include "view/node_table.h"

namespace floor_bench {

struct Raster {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // row by row, no padding
};

struct Op {
  enum Kind : std::uint8_t { And, Or, Line, Text } kind;
  int x, y;
  int a, b;  // And/Or: left edge of the sheet cell; Line: end point; Text: index of the cell
};

struct Frame {
  std::vector<Op> ops;
  int blits = 0, lines = 0, texts = 0;
};

struct Scene {
  Raster sheet;               // the sprite sheet in the surface's format
  std::vector<Raster> cells;  // the text cells
  std::vector<Frame> frames;  // consecutive ticks
};

Raster FromImage(const QImage& image);

// One paint of the network as the node table stands now, with `nodeCount` nodes and slots 0
// to `linkCount`, node texts on or off; text cells go into `scene`.
Frame CaptureFrame(NodeTable g_nodes, Scene& scene, int nodeCount, int linkCount,
                   bool showNodeInfo);

// Replays the frame onto the raster.
void Draw(const Scene& scene, const Frame& frame, Raster& raster);

}  // namespace floor_bench
