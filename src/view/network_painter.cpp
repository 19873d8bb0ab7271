#include "view/network_painter.h"

#include "view/node_table.h"

void DrawSprite(platform::DC& dc, const platform::MemoryDC& cells, SpriteCells sprite, int x,
                int y) {
  using platform::RasterOp;
  dc.BitBlt(x, y, kSpriteSize, kSpriteSize, &cells, sprite.mask, 0, RasterOp::SrcAnd);
  dc.BitBlt(x, y, kSpriteSize, kSpriteSize, &cells, sprite.image, 0, RasterOp::SrcPaint);
}

QString NodeNumberText(int node) { return QString::asprintf("%d", node); }
QString LinkValueText(float value) { return QString::asprintf("%lf", static_cast<double>(value)); }
QString LinkTargetText(int farNode) { return QString::asprintf(">%d:", farNode); }

namespace {

constexpr int kCentre = 7;         // icon centre, from its top-left corner
constexpr int kTextOffset = 13;    // number and link targets, right and below the corner
constexpr int kValueOffset = 48;   // link values
constexpr int kInfoTop = 30;       // first node-information line below the corner
constexpr int kInfoLineStep = 15;

void DrawNodeInfo(platform::DC& text, const NodeRecord& r, int x, int y, int lastSlot) {
  int k = 0;
  for (int s = 0; s <= lastSlot; ++s) {
    if (r.linkTo[s] == 0) continue;
    const int lineY = y + kInfoTop + kInfoLineStep * k;
    text.TextOut(x + kValueOffset, lineY, LinkValueText(r.linkValue[s]));
    text.TextOut(x + kTextOffset, lineY, LinkTargetText(r.linkTo[s]));
    ++k;
  }
}

void DrawLinks(platform::DC& dc, const NodeRecord& r, int x, int y, int lastSlot) {
  for (int s = 0; s <= lastSlot; ++s) {
    const int t = r.linkTo[s];
    if (t == 0 || !IsNodeInTable(t)) continue;
    dc.MoveTo(x + kCentre, y + kCentre);
    dc.LineTo(static_cast<int>(g_nodes[t].x) + kCentre, static_cast<int>(g_nodes[t].y) + kCentre);
  }
}

void DrawPackets(platform::DC& dc, const platform::MemoryDC& cells, NodeRecord& r, int lastSlot) {
  for (int s = 0; s <= lastSlot; ++s) {
    if (r.nextHop[s] == 0) continue;
    DrawSprite(dc, cells, kTrailSprite, static_cast<int>(r.prevX[s]), static_cast<int>(r.prevY[s]));
    DrawSprite(dc, cells, kPacketSprite, static_cast<int>(r.packetX[s]),
               static_cast<int>(r.packetY[s]));
    r.prevX[s] = r.packetX[s];
    r.prevY[s] = r.packetY[s];
  }
}

}  // namespace

void PaintNetwork(platform::DC& text, platform::DC& sprites, const platform::MemoryDC& cells,
                  int nodeCount, int linkCount, bool showNodeInfo) {
  const int lastSlot = LastSlot(linkCount);
  for (int i = 1; i <= LastNode(nodeCount); ++i) {
    NodeRecord& r = g_nodes[i];
    const int x = static_cast<int>(r.x), y = static_cast<int>(r.y);
    text.TextOut(x + kTextOffset, y + kTextOffset, NodeNumberText(i));
    if (showNodeInfo) DrawNodeInfo(text, r, x, y, lastSlot);
    DrawLinks(sprites, r, x, y, lastSlot);
    DrawSprite(sprites, cells, kNodeSprite, x, y);
    DrawPackets(sprites, cells, r, lastSlot);
  }
}
