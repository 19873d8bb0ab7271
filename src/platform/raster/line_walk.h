// SPDX-License-Identifier: GPL-3.0-or-later
// The pixels of a window line: Bresenham from the start to the end, the start pixel drawn and
// the end pixel not. Shared by the drawing and by the damage report of a line.
#pragma once

#include <cstdlib>

namespace platform {

// The walk's state at one pixel, so a walk can be resumed from any point of it.
struct LineWalk {
  int x, y, err;
  int dx, dy, sx, sy, endX, endY;
  LineWalk(int x0, int y0, int x1, int y1)
      : x(x0),
        y(y0),
        err(std::abs(x1 - x0) - std::abs(y1 - y0)),
        dx(std::abs(x1 - x0)),
        dy(-std::abs(y1 - y0)),
        sx(x0 < x1 ? 1 : -1),
        sy(y0 < y1 ? 1 : -1),
        endX(x1),
        endY(y1) {}
  bool Done() const { return x == endX && y == endY; }
  void Step() {
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
};

template <class Visit>
void WalkLine(int x0, int y0, int x1, int y1, Visit&& visit) {
  for (LineWalk walk(x0, y0, x1, y1); !walk.Done(); walk.Step()) visit(walk.x, walk.y);
}

}  // namespace platform
