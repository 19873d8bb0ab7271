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

// A rectangle of pixels, [x0, x1) × [y0, y1).
struct Box {
  int x0, y0, x1, y1;
};

// The least work of one tick: the same frame drawn only where the program's paint shows it,
// worked out before the clock starts. Each op keeps the parts of it inside the damage; a
// line keeps its pixels there; then the damage is copied to the window as the show step does.
struct DamagedFrame {
  struct Part {
    Op op;
    Box clip;
    std::uint32_t begin = 0, end = 0;  // a line: its pixels in linePixels
  };
  std::vector<Part> parts;
  std::vector<std::uint32_t> linePixels;  // indices into the raster
  std::vector<Box> damage;                // what the paint showed
  long damagedPixels = 0;
};

struct Scene {
  Raster sheet;                       // the sprite sheet in the surface's format
  std::vector<Raster> cells;          // the text cells
  std::vector<Frame> frames;          // consecutive ticks
  std::vector<DamagedFrame> damaged;  // the same ticks, cut to what each paint showed
};

Raster FromImage(const QImage& image);

// One paint of the network as the node table stands now, with `nodeCount` nodes and slots 0
// to `linkCount`, node texts on or off; text cells go into `scene`.
Frame CaptureFrame(NodeTable g_nodes, Scene& scene, int nodeCount, int linkCount,
                   bool showNodeInfo);

// Replays the frame onto the raster.
void Draw(const Scene& scene, const Frame& frame, Raster& raster);

// The frame cut to the damage (rectangles of the raster).
DamagedFrame CutToDamage(const Scene& scene, const Frame& frame, const std::vector<Box>& damage,
                         int width, int height);
// Draws the cut frame onto the raster, then copies the damage from it into the window.
void DrawDamaged(const Scene& scene, const DamagedFrame& frame, Raster& raster, Raster& window);

}  // namespace floor_bench
