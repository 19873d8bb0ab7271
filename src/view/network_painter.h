// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing the network straight onto the window, node by node: number, node information, links,
// icon, then each packet's trail at its previous position and the packet where it is now.
// Sprites come from the cells of the sprite sheet: a mask blitted with AND, an image with OR.
#pragma once

#include <QImage>
#include <QString>
#include <array>
#include <cstdint>

#include "platform/raster/device_context.h"
#include "view/node_table.h"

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

// Where things go, from a node's top-left corner.
inline constexpr int kNodeCentre = 7;        // icon centre: links start and end here
inline constexpr int kNodeTextOffset = 13;   // number and link targets, right and below
inline constexpr int kNodeValueOffset = 48;  // link values
inline constexpr int kNodeInfoTop = 30;      // first node-information line below
inline constexpr int kNodeInfoLineStep = 15;

// The texts drawn beside a node.
QString NodeNumberText(int node);     // "%d"
QString LinkValueText(float value);   // "%lf" of the value as a double
QString LinkTargetText(int farNode);  // ">%d:"

// The text cells of the node texts, kept between paints: the numbers and the link targets by
// node number, the link values by slot with the value they show (a slot is one line of the
// file). A paint formats only the texts whose value changed since the one before; a new cell
// comes from the surface's text cells.
class NodeTexts {
 public:
  const platform::KeptCell& Number(platform::TextCells& cells, int node);
  const platform::KeptCell& Target(platform::TextCells& cells, int farNode);
  const platform::KeptCell& Value(platform::TextCells& cells, int slot, float value);

 private:
  struct ValueCell {
    std::uint32_t bits = 0;  // of the value the cell shows, when there is a cell
    platform::KeptCell cell;
  };
  std::array<platform::KeptCell, kNodeTableSize> numbers_;
  std::array<platform::KeptCell, kNodeTableSize> targets_;
  platform::KeptCell other_;  // a target outside the table, as last drawn
  std::array<ValueCell, kSlotCount> values_;
};

class TrailDots;

// Paints nodes 1 to nodeCount with slots 0 to linkCount from the table: texts through `text`,
// lines and sprites through `sprites`. Adds each trail dot it draws to `trails` and sets
// prevX/prevY := packetX/packetY of every packet drawn.
void PaintNetwork(NodeTable table, platform::DC& text, platform::DC& sprites,
                  const platform::MemoryDC& cells, NodeTexts& texts, TrailDots& trails,
                  int nodeCount, int linkCount, bool showNodeInfo);
