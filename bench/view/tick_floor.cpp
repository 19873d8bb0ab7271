// SPDX-License-Identifier: GPL-3.0-or-later
#include "tick_floor.h"

#include <QHash>
#include <QString>
#include <algorithm>
#include <cstdlib>

#include "platform/raster/device_context.h"
#include "view/network_painter.h"
#include "view/node_table.h"

namespace floor_bench {

Raster FromImage(const QImage& image) {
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

int CellIndex(Scene& scene, const QString& text) {
  static QHash<QString, int> known;  // one scene a process
  if (auto it = known.constFind(text); it != known.constEnd()) return *it;
  scene.cells.push_back(FromImage(platform::TextCell(text)));
  return *known.insert(text, static_cast<int>(scene.cells.size()) - 1);
}

void AddSprite(Frame& f, SpriteCells sprite, int x, int y) {
  f.ops.push_back({Op::And, x, y, sprite.mask, 0});
  f.ops.push_back({Op::Or, x, y, sprite.image, 0});
  f.blits += 2;
}

}  // namespace

Frame CaptureFrame(NodeTable g_nodes, Scene& scene, int nodeCount, int linkCount,
                   bool showNodeInfo) {
  Frame f;
  const int lastSlot = LastSlot(linkCount);
  auto text = [&](int x, int y, const QString& s) {
    f.ops.push_back({Op::Text, x, y, CellIndex(scene, s), 0});
    ++f.texts;
  };
  for (int i = 1; i <= LastNode(nodeCount); ++i) {
    const NodeRecord& r = g_nodes[i];
    const int x = static_cast<int>(r.x), y = static_cast<int>(r.y);
    text(x + kNodeTextOffset, y + kNodeTextOffset, NodeNumberText(i));
    if (showNodeInfo) {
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
      if (t == 0 || !IsNodeInTable(t)) continue;
      f.ops.push_back({Op::Line, x + kNodeCentre, y + kNodeCentre,
                       static_cast<int>(g_nodes[t].x) + kNodeCentre,
                       static_cast<int>(g_nodes[t].y) + kNodeCentre});
      ++f.lines;
    }
    AddSprite(f, kNodeSprite, x, y);
    for (int s = 0; s <= lastSlot; ++s) {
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
    const int c0 = std::max({0, -x, -sx}),
              c1 = std::min({kSpriteSize, out.width - x, sheet.width - sx});
    if (isAnd)
      for (int c = c0; c < c1; ++c) d[x + c] = 0xFF000000 | (d[x + c] & s[sx + c]);
    else
      for (int c = c0; c < c1; ++c) d[x + c] = 0xFF000000 | (d[x + c] | s[sx + c]);
  }
}

void Line(int x0, int y0, int x1, int y1, Raster& out) {
  const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  while (x0 != x1 || y0 != y1) {
    if (x0 >= 0 && y0 >= 0 && x0 < out.width && y0 < out.height)
      out.pixels[static_cast<std::size_t>(y0) * out.width + x0] = 0xFF000000;
    const int e2 = 2 * err;
    if (e2 >= dy) err += dy, x0 += sx;
    if (e2 <= dx) err += dx, y0 += sy;
  }
}

void Text(const Raster& cell, int x, int y, Raster& out) {
  const int c0 = std::max(0, -x), c1 = std::min(cell.width, out.width - x);
  for (int row = std::max(0, -y); row < std::min(cell.height, out.height - y); ++row) {
    const std::uint32_t* s = &cell.pixels[static_cast<std::size_t>(row) * cell.width];
    std::uint32_t* d = &out.pixels[static_cast<std::size_t>(y + row) * out.width + x];
    for (int c = c0; c < c1; ++c) d[c] = s[c];
  }
}

}  // namespace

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

}  // namespace floor_bench
