// SPDX-License-Identifier: GPL-3.0-or-later
// Where a window opens when the program places it itself (no window manager does).
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace platform {

// The top-left corner that puts a window of `size` in the middle of `owner`, moved as little as
// needed to lie within `available` (the screen's work area; an empty one keeps it as it is).
QPoint CentredOn(const QRect& owner, const QSize& size, const QRect& available);

}  // namespace platform
