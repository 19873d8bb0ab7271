// Drawing the network straight onto the window, node by node: number, node information, links,
// icon, then each packet's trail at its previous position and the packet where it is now.
// Sprites come from the cells of the sprite sheet: a mask blitted with AND, an image with OR.
#pragma once

#include <QString>

#include "platform/device_context.h"

// Left edges in the sprite sheet of a sprite's two cells.
struct SpriteCells {
  int mask;
  int image;
};
inline constexpr int kSpriteSize = 15;
inline constexpr SpriteCells kNodeSprite{15, 0};
inline constexpr SpriteCells kPacketSprite{45, 30};
inline constexpr SpriteCells kTrailSprite{75, 60};

void DrawSprite(platform::DC& dc, const platform::MemoryDC& cells, SpriteCells sprite, int x,
                int y);

// The texts drawn beside a node.
QString NodeNumberText(int node);      // "%d"
QString LinkValueText(float value);    // "%lf" of the value as a double
QString LinkTargetText(int farNode);   // ">%d:"

// Paints nodes 1 to nodeCount with slots 0 to linkCount from g_nodes: texts through `text`,
// lines and sprites through `sprites`. Sets prevX/prevY := packetX/packetY of every packet drawn.
void PaintNetwork(platform::DC& text, platform::DC& sprites, const platform::MemoryDC& cells,
                  int nodeCount, int linkCount, bool showNodeInfo);
