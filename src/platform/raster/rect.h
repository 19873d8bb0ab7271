// SPDX-License-Identifier: GPL-3.0-or-later
// A window rectangle in client pixels: left and top inside, right and bottom just outside.
#pragma once

namespace platform {

struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool IsEmpty() const { return right <= left || bottom <= top; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace platform
