// SPDX-License-Identifier: GPL-3.0-or-later
// Kept apart: the Xlib headers define macros (None, Bool, Status) that clash with Qt's.
#include "platform/os/window_manager.h"

#include <QGuiApplication>

#ifdef KESTRANE_HAVE_X11
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace platform {

bool WindowManagerRunning() {
#ifdef KESTRANE_HAVE_X11
  // Null without an application object and on platforms other than X11, such as Wayland.
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  Display* display = x11 ? x11->display() : nullptr;
  if (!display) return false;
  // True looks the atom up without creating it; if no client has made it yet, no window manager
  // can have set the property.
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
  if (check == 0) return false;
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  const int rc = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False,
                                    XA_WINDOW, &type, &format, &count, &after, &data);
  // Success alone proves nothing: the call also succeeds for a missing property, with type None
  // and no data.
  const bool running = rc == Success && type == XA_WINDOW && count == 1 && data &&
                       *reinterpret_cast<Window*>(data) != 0;
  // Xlib allocated the buffer, so it is freed only after the window number has been read.
  if (data) XFree(data);
  return running;
#else
  return false;
#endif
}

}  // namespace platform
