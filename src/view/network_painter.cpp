// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/network_painter.h"

#include <bit>

#include "platform/raster/text_cells.h"
#include "view/trail_dots.h"

// Paints the network node by node, texts through one context and lines and sprites through
// another, reusing text cells between paints. PaintNetwork takes the nodes in number order, so a
// later node is drawn over an earlier one. Painting also changes state: each packet drawn leaves
// its position in prevX and prevY, where the next paint puts the trail dot, so a step without a
// paint leaves a gap in the trail.
void DrawSprite(platform::DC& dc, const platform::MemoryDC& cells, SpriteCells sprite, int x,
                int y) {
  using platform::RasterOp;
  // AND with the mask blackens the sprite's shape and keeps the background around it; OR then sets
  // the image into the black. In the other order the mask would wipe out the image.
  dc.BitBlt(x, y, kSpriteSize, kSpriteSize, &cells, sprite.mask, 0, RasterOp::SrcAnd);
  dc.BitBlt(x, y, kSpriteSize, kSpriteSize, &cells, sprite.image, 0, RasterOp::SrcPaint);
}

QString NodeNumberText(int node) { return QString::asprintf("%d", node); }
// Gives six decimals, so 2.5 becomes "2.500000".
QString LinkValueText(float value) { return QString::asprintf("%lf", static_cast<double>(value)); }
QString LinkTargetText(int farNode) { return QString::asprintf(">%d:", farNode); }

using platform::KeptCell;

const KeptCell& NodeTexts::Number(platform::TextCells& cells, int node) {
  KeptCell& cell = numbers_[static_cast<std::size_t>(node)];
  if (cell.IsNull()) cell = KeptCell(cells.Cell(NodeNumberText(node)));
  return cell;
}

// Targets outside the table share one cell, which is made anew on each call, so the reference
// returned for one shows its text only until the next such call.
const KeptCell& NodeTexts::Target(platform::TextCells& cells, int farNode) {
  // Targets come straight from the file, so they need not name a record of the table.
  if (!IsNodeInTable(farNode)) return other_ = KeptCell(cells.Cell(LinkTargetText(farNode)));
  KeptCell& cell = targets_[static_cast<std::size_t>(farNode)];
  if (cell.IsNull()) cell = KeptCell(cells.Cell(LinkTargetText(farNode)));
  return cell;
}

const KeptCell& NodeTexts::Value(platform::TextCells& cells, int slot, float value) {
  ValueCell& v = values_[static_cast<std::size_t>(slot)];
  // Comparing bits keeps the cell of a NaN, which never equals itself, and tells -0 from 0, whose
  // texts differ.
  const std::uint32_t bits = std::bit_cast<std::uint32_t>(value);
  // The null test is needed because bits starts as 0, which is also the pattern of the value 0.
  if (v.cell.IsNull() || v.bits != bits) {
    v.cell = KeptCell(cells.Cell(LinkValueText(value)));
    v.bits = bits;
  }
  return v.cell;
}

namespace {

void DrawNodeInfo(platform::DC& text, NodeTexts& texts, const NodeRecord& r, int x, int y,
                  int lastSlot) {
  // Counts the lines drawn, not the slots, so used slots 3 and 7 give lines at 30 and 45 below the
  // node, without a gap.
  int k = 0;
  ForEachUsedSlot(r.linkTo, lastSlot, [&](int s) {
    const int lineY = y + kNodeInfoTop + kNodeInfoLineStep * k;
    text.DrawTextCell(x + kNodeValueOffset, lineY, texts.Value(text.Texts(), s, r.linkValue[s]));
    text.DrawTextCell(x + kNodeTextOffset, lineY, texts.Target(text.Texts(), r.linkTo[s]));
    ++k;
  });
}

void DrawLinks(platform::DC& dc, NodeTable table, const NodeRecord& r, int x, int y, int lastSlot) {
  ForEachUsedSlot(r.linkTo, lastSlot, [&](int s) {
    const int t = r.linkTo[s];
    if (!IsNodeInTable(t)) return;
    // Needed for each link, as LineTo leaves the current position at the far node.
    dc.MoveTo(x + kNodeCentre, y + kNodeCentre);
    const NodeRecord& far = table[static_cast<std::size_t>(t)];
    dc.LineTo(static_cast<int>(far.x) + kNodeCentre, static_cast<int>(far.y) + kNodeCentre);
  });
}

void DrawPackets(platform::DC& dc, const platform::MemoryDC& cells, TrailDots& trails,
                 NodeRecord& r, int node, int lastSlot) {
  ForEachUsedSlot(r.nextHop, lastSlot, [&](int s) {
    const int trailX = static_cast<int>(r.prevX[s]), trailY = static_cast<int>(r.prevY[s]);
    trails.Add(node, trailX, trailY);
    // The trail goes first: a step of 12 is shorter than the 15-pixel sprite, so the two overlap
    // and the packet must end on top.
    DrawSprite(dc, cells, kTrailSprite, trailX, trailY);
    DrawSprite(dc, cells, kPacketSprite, static_cast<int>(r.packetX[s]),
               static_cast<int>(r.packetY[s]));
    r.prevX[s] = r.packetX[s];
    r.prevY[s] = r.packetY[s];
  });
}

}  // namespace

void PaintNetwork(NodeTable table, platform::DC& text, platform::DC& sprites,
                  const platform::MemoryDC& cells, NodeTexts& texts, TrailDots& trails,
                  int nodeCount, int linkCount, bool showNodeInfo) {
  const int lastSlot = LastSlot(linkCount);
  for (int i = 1; i <= LastNode(nodeCount); ++i) {
    NodeRecord& r = table[static_cast<std::size_t>(i)];
    const int x = static_cast<int>(r.x), y = static_cast<int>(r.y);
    text.DrawTextCell(x + kNodeTextOffset, y + kNodeTextOffset, texts.Number(text.Texts(), i));
    if (showNodeInfo) DrawNodeInfo(text, texts, r, x, y, lastSlot);
    // Drawn before the icon, which then covers the start of the lines at its centre.
    DrawLinks(sprites, table, r, x, y, lastSlot);
    DrawSprite(sprites, cells, kNodeSprite, x, y);
    DrawPackets(sprites, cells, trails, r, i, lastSlot);
  }
}
