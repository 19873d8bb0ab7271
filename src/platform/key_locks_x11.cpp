// Kept apart: the Xlib headers define macros (None, Bool, Status) that clash with Qt's.
#include "platform/key_locks.h"

#include <QGuiApplication>

#ifdef KESTRANE_HAVE_X11
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#endif

namespace platform {

// Built without X11, or running with no X display, the locks keep their defaults and all read as
// off.
KeyLocks ReadKeyLocks() {
  KeyLocks locks;
#ifdef KESTRANE_HAVE_X11
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  Display* display = x11 ? x11->display() : nullptr;
  if (!display) return locks;
  auto lit = [display](const char* name) {
    // True asks only for an atom that already exists: an unknown name gives 0 and reads as off,
    // and no new atom is left on the server.
    const Atom atom = XInternAtom(display, name, True);
    if (atom == 0) return false;
    int state = 0;
    if (!XkbGetNamedIndicator(display, atom, nullptr, &state, nullptr, nullptr)) return false;
    return state != 0;
  };
  locks.caps = lit("Caps Lock");
  locks.num = lit("Num Lock");
  locks.scroll = lit("Scroll Lock");
  locks.kana = lit("Kana");
#endif
  return locks;
}

}  // namespace platform
