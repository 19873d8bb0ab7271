// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a window manager looks after the program's windows: one that does maximises,
// frames and focuses them; without one the program has to do it itself.
#pragma once

namespace platform {

// True when the display's window manager announces itself (the EWMH check window); false
// without one and on displays that are not X11.
bool WindowManagerRunning();

}  // namespace platform
