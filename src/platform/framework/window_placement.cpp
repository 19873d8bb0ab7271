// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/framework/window_placement.h"

#include <algorithm>

namespace platform {

QPoint CentredOn(const QRect& owner, const QSize& size, const QRect& available) {
  QRect r(QPoint(0, 0), size);
  r.moveCenter(owner.center());
  if (available.isEmpty()) return r.topLeft();
  // A window larger than the area keeps its top-left corner (its title bar) on the screen.
  const int x = std::max(available.left(), std::min(r.left(), available.right() + 1 - r.width()));
  const int y = std::max(available.top(), std::min(r.top(), available.bottom() + 1 - r.height()));
  return {x, y};
}

}  // namespace platform
