// SPDX-License-Identifier: GPL-3.0-or-later
#include "tick_floor.h"

#include <QHash>
#include <QString>
#include <algorithm>
#include <cstdlib>

#include "platform/raster/device_context.h"
#include "platform/raster/text_cells.h"
#include "res/program_settings.h"
#include "view/network_painter.h"
#include "view/node_table.h"

namespace floor_bench {

// Records one paint of the node table as an ordered list of operations and replays it on a 32-bit
// raster, whole or cut to damaged rectangles. CaptureFrame turns texts into indices of cells
// stored in the scene, so a replay needs no font work. Draw clips as it goes, while CutToDamage
// clips beforehand and DrawDamaged relies on that, so the raster size given to the cut must match
// the one drawn on. Operations overlap, so their order decides the final pixels.
Raster FromImage(const QImage& image) {
  // RGB32 gives one 32-bit word per pixel with the top byte FF, which lets the rows be read as
  // integers below.
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  Raster r{rgb.width(), rgb.height(), {}};
  r.pixels.resize(static_cast<std::size_t>(r.width) * static_cast<std::size_t>(r.height));
  for (int y = 0; y < r.height; ++y) {
    const auto* line = reinterpret_cast<const std::uint32_t*>(rgb.constScanLine(y));
    std::copy(line, line + r.width, r.pixels.begin() + static_cast<std::ptrdiff_t>(y) * r.width);
  }
  return r;
}

namespace {

// Returns the index of a text's cell, rendering it on first use only. The cache outlives the call
// and its indices point into scene.cells, so cells must not be removed or reordered and the same
// scene must be passed each time.
int CellIndex(Scene& scene, const QString& text) {
  static QHash<QString, int> known;  // one scene a process
  if (auto it = known.constFind(text); it != known.constEnd()) return *it;
  static platform::TextCells cells(platform::WindowFont(res::kWindowFont));
  scene.cells.push_back(FromImage(cells.Cell(text)));
  return *known.insert(text, static_cast<int>(scene.cells.size()) - 1);
}

// The order matters: AND with the mask clears the sprite's shape, then OR puts the image there.
// Where the mask is white and the image black, the background stays as it was.
void AddSprite(Frame& f, SpriteCells sprite, int x, int y) {
  f.ops.push_back({Op::And, x, y, sprite.mask, 0});
  f.ops.push_back({Op::Or, x, y, sprite.image, 0});
  f.blits += 2;
}

}  // namespace

Frame CaptureFrame(NodeTable g_nodes, Scene& scene, int nodeCount, int linkCount,
                   bool showNodeInfo) {
  Frame f;
  // The last slot is included, hence the <= in the loops below.
  const int lastSlot = LastSlot(linkCount);
  auto text = [&](int x, int y, const QString& s) {
    f.ops.push_back({Op::Text, x, y, CellIndex(scene, s), 0});
    ++f.texts;
  };
  // Each node is finished before the next, so higher-numbered nodes are painted over lower ones.
  for (int i = 1; i <= LastNode(nodeCount); ++i) {
    const NodeRecord& r = g_nodes[i];
    const int x = static_cast<int>(r.x), y = static_cast<int>(r.y);
    text(x + kNodeTextOffset, y + kNodeTextOffset, NodeNumberText(i));
    if (showNodeInfo) {
      // Counts only the slots in use, so the lines close up: with slots 0 and 3 used, they stand
      // at 0 and 1 steps.
      int k = 0;
      for (int s = 0; s <= lastSlot; ++s) {
        if (r.linkTo[s] == 0) continue;
        const int lineY = y + kNodeInfoTop + kNodeInfoLineStep * k++;
        text(x + kNodeValueOffset, lineY, LinkValueText(r.linkValue[s]));
        text(x + kNodeTextOffset, lineY, LinkTargetText(r.linkTo[s]));
      }
    }
    for (int s = 0; s <= lastSlot; ++s) {
      const int t = r.linkTo[s];
      // The target is tested before it is used as an index into the node table.
      if (t == 0 || !IsNodeInTable(t)) continue;
      // Lines come before the node's own sprite, which then covers their start at its centre.
      f.ops.push_back({Op::Line, x + kNodeCentre, y + kNodeCentre,
                       static_cast<int>(g_nodes[t].x) + kNodeCentre,
                       static_cast<int>(g_nodes[t].y) + kNodeCentre});
      ++f.lines;
    }
    AddSprite(f, kNodeSprite, x, y);
    for (int s = 0; s <= lastSlot; ++s) {
      // Zero marks a slot without a packet to draw. The trail goes first, so the packet lies on
      // top where they overlap.
      if (r.nextHop[s] == 0) continue;
      AddSprite(f, kTrailSprite, static_cast<int>(r.prevX[s]), static_cast<int>(r.prevY[s]));
      AddSprite(f, kPacketSprite, static_cast<int>(r.packetX[s]), static_cast<int>(r.packetY[s]));
    }
  }
  return f;
}

namespace {

// Every loop clips against the raster, as any drawing onto a window must.
void Blit(const Raster& sheet, int sx, bool isAnd, int x, int y, Raster& out) {
  for (int row = 0; row < kSpriteSize; ++row) {
    const int dy = y + row;
    if (dy < 0 || dy >= out.height || row >= sheet.height) continue;
    const std::uint32_t* s = &sheet.pixels[static_cast<std::size_t>(row) * sheet.width];
    std::uint32_t* d = &out.pixels[static_cast<std::size_t>(dy) * out.width];
    // Clips columns against the raster and the sheet at once: x = -3 starts at column 3, and x =
    // out.width - 5 ends before column 5.
    const int c0 = std::max({0, -x, -sx}),
              c1 = std::min({kSpriteSize, out.width - x, sheet.width - sx});
    if (isAnd)
      for (int c = c0; c < c1; ++c) d[x + c] = 0xFF000000 | (d[x + c] & s[sx + c]);
    else
      for (int c = c0; c < c1; ++c) d[x + c] = 0xFF000000 | (d[x + c] | s[sx + c]);
  }
}

// Bresenham's line without its end point, so a line of no length draws nothing. From (0,0) to
// (3,1) it sets (0,0), (1,0) and (2,1).
void Line(int x0, int y0, int x1, int y1, Raster& out) {
  const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  while (x0 != x1 || y0 != y1) {
    // Tests each pixel but keeps stepping outside the raster, since the line may come back in.
    if (x0 >= 0 && y0 >= 0 && x0 < out.width && y0 < out.height)
      out.pixels[static_cast<std::size_t>(y0) * out.width + x0] = 0xFF000000;
    // Taken once before both tests, as the first one changes err.
    const int e2 = 2 * err;
    if (e2 >= dy) err += dy, x0 += sx;
    if (e2 <= dx) err += dx, y0 += sy;
  }
}

// The pixels of a line, as Line draws them.
template <class Visit>
void LinePixels(int x0, int y0, int x1, int y1, Visit visit) {
  // The stepping must stay equal to Line's, or the cut frame would differ from the whole one.
  // Points off the raster are visited too; the caller has to filter them.
  const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  while (x0 != x1 || y0 != y1) {
    visit(x0, y0);
    const int e2 = 2 * err;
    if (e2 >= dy) err += dy, x0 += sx;
    if (e2 <= dx) err += dx, y0 += sy;
  }
}

// A rectangle of a source (sheet or cell) at (x, y) on the raster, inside clip: AND, OR or
// a plain copy. The clip is inside the raster.
void ClippedBlit(const Raster& src, int sx, int x, int y, int width, int height, const Box& clip,
                 Op::Kind kind, Raster& out) {
  // Turns the clip into rows and columns of the source: with y = 5, height 16 and a clip from 10
  // to 20, rows 5 to 14 are drawn. The source is not checked, so the rectangle must lie within it.
  const int r0 = std::max(0, clip.y0 - y), r1 = std::min(height, clip.y1 - y);
  const int c0 = std::max(0, clip.x0 - x), c1 = std::min(width, clip.x1 - x);
  for (int row = r0; row < r1; ++row) {
    const std::uint32_t* s = &src.pixels[static_cast<std::size_t>(row) * src.width + sx];
    std::uint32_t* d = &out.pixels[static_cast<std::size_t>(y + row) * out.width + x];
    if (kind == Op::And)
      for (int c = c0; c < c1; ++c) d[c] = 0xFF000000 | (d[c] & s[c]);
    else if (kind == Op::Or)
      for (int c = c0; c < c1; ++c) d[c] = 0xFF000000 | (d[c] | s[c]);
    else
      for (int c = c0; c < c1; ++c) d[c] = s[c];
  }
}

// Copies the cell opaquely, background included, clipped to the raster on all four sides.
void Text(const Raster& cell, int x, int y, Raster& out) {
  const int c0 = std::max(0, -x), c1 = std::min(cell.width, out.width - x);
  for (int row = std::max(0, -y); row < std::min(cell.height, out.height - y); ++row) {
    const std::uint32_t* s = &cell.pixels[static_cast<std::size_t>(row) * cell.width];
    std::uint32_t* d = &out.pixels[static_cast<std::size_t>(y + row) * out.width + x];
    for (int c = c0; c < c1; ++c) d[c] = s[c];
  }
}

}  // namespace

// Replays strictly in list order; the raster keeps whatever the operations do not touch, so it
// should start with the right background.
void Draw(const Scene& scene, const Frame& frame, Raster& raster) {
  for (const Op& op : frame.ops) {
    switch (op.kind) {
      case Op::And: Blit(scene.sheet, op.a, true, op.x, op.y, raster); break;
      case Op::Or: Blit(scene.sheet, op.a, false, op.x, op.y, raster); break;
      case Op::Line: Line(op.x, op.y, op.a, op.b, raster); break;
      case Op::Text: Text(scene.cells[static_cast<std::size_t>(op.a)], op.x, op.y, raster); break;
    }
  }
}

namespace {

Box BoxOf(const Scene& scene, const Op& op) {
  switch (op.kind) {
    case Op::And:
    case Op::Or: return {op.x, op.y, op.x + kSpriteSize, op.y + kSpriteSize};
    case Op::Text: {
      const Raster& cell = scene.cells[static_cast<std::size_t>(op.a)];
      return {op.x, op.y, op.x + cell.width, op.y + cell.height};
    }
    case Op::Line: break;
  }
  // A line's ends may come in either order, and the added 1 makes the box half-open: (2,5) to
  // (6,3) gives [2,7) x [3,6).
  return {std::min(op.x, op.a), std::min(op.y, op.b), std::max(op.x, op.a) + 1,
          std::max(op.y, op.b) + 1};
}

bool Inside(const Box& b, int x, int y) { return x >= b.x0 && x < b.x1 && y >= b.y0 && y < b.y1; }

}  // namespace

// Works in two passes: it first trims the damage to the raster, then keeps the parts of each
// operation inside it. Parts stay in the frame's order, so overlapping drawing comes out the same.
DamagedFrame CutToDamage(const Scene& scene, const Frame& frame, const std::vector<Box>& damage,
                         int width, int height) {
  DamagedFrame cut;
  for (const Box& d : damage) {
    const Box b{std::max(d.x0, 0), std::max(d.y0, 0), std::min(d.x1, width),
                std::min(d.y1, height)};
    if (b.x0 >= b.x1 || b.y0 >= b.y1) continue;
    cut.damage.push_back(b);
    // Sums the areas, so a pixel in two overlapping rectangles counts twice, just as it is copied
    // twice.
    cut.damagedPixels += static_cast<long>(b.x1 - b.x0) * (b.y1 - b.y0);
  }
  for (const Op& op : frame.ops) {
    if (op.kind == Op::Line) {
      // The range starts at the current end of linePixels. Positions stay valid when that vector
      // grows, where pointers would not.
      DamagedFrame::Part part{op, {}, static_cast<std::uint32_t>(cut.linePixels.size()), 0};
      LinePixels(op.x, op.y, op.a, op.b, [&](int x, int y) {
        for (const Box& d : cut.damage)
          if (Inside(d, x, y)) {
            // The index holds only for this width: at 1280, the pixel (5,2) becomes 2565. Stopping
            // at the first match records a pixel once even when rectangles overlap.
            cut.linePixels.push_back(static_cast<std::uint32_t>(y * width + x));
            break;
          }
      });
      part.end = static_cast<std::uint32_t>(cut.linePixels.size());
      if (part.end > part.begin) cut.parts.push_back(part);
      continue;
    }
    const Box box = BoxOf(scene, op);
    // An operation gets one part for each rectangle it meets. Overlapping rectangles do no harm,
    // since repeating the same AND, OR or copy on a pixel changes nothing more.
    for (const Box& d : cut.damage) {
      const Box c{std::max(box.x0, d.x0), std::max(box.y0, d.y0), std::min(box.x1, d.x1),
                  std::min(box.y1, d.y1)};
      if (c.x0 < c.x1 && c.y0 < c.y1) cut.parts.push_back({op, c});
    }
  }
  return cut;
}

// The raster must have the size used for the cut, as line pixels are stored as plain indices and
// nothing is checked here.
void DrawDamaged(const Scene& scene, const DamagedFrame& frame, Raster& raster, Raster& window) {
  for (const DamagedFrame::Part& part : frame.parts) {
    const Op& op = part.op;
    if (op.kind == Op::Line) {
      for (std::uint32_t i = part.begin; i < part.end; ++i)
        raster.pixels[frame.linePixels[i]] = 0xFF000000;
    } else if (op.kind == Op::Text) {
      const Raster& cell = scene.cells[static_cast<std::size_t>(op.a)];
      ClippedBlit(cell, 0, op.x, op.y, cell.width, cell.height, part.clip, Op::Text, raster);
    } else {
      ClippedBlit(scene.sheet, op.a, op.x, op.y, kSpriteSize, kSpriteSize, part.clip, op.kind,
                  raster);
    }
  }
  // Copying waits until all parts are drawn, so the window gets finished pixels only. One offset
  // serves both buffers, so the window must be as wide as the raster.
  for (const Box& d : frame.damage)
    for (int y = d.y0; y < d.y1; ++y) {
      const std::size_t at = static_cast<std::size_t>(y) * raster.width + d.x0;
      std::copy_n(&raster.pixels[at], d.x1 - d.x0, &window.pixels[at]);
    }
}

}  // namespace floor_bench
