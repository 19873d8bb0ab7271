// SPDX-License-Identifier: GPL-3.0-or-later
// Kept apart: the Xlib headers define macros (None, Bool, Status) that clash with Qt's.
#include "platform/os/key_locks.h"

#include <QAbstractEventDispatcher>
#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdint>

#ifdef KESTRANE_HAVE_X11
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#endif

namespace platform {

KeyLocks ReadKeyLocks() {
  KeyLocks locks;
#ifdef KESTRANE_HAVE_X11
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  Display* display = x11 ? x11->display() : nullptr;
  if (!display) return locks;
  auto lit = [display](const char* name) {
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

namespace {

#ifdef KESTRANE_HAVE_X11
// XKB's indicator notices, taken from Qt's stream of X events before Qt looks at them (Qt
// ignores them; they are ours alone, as we select them).
class XkbIndicatorWatch : public KeyLockWatch, public QAbstractNativeEventFilter {
 public:
  XkbIndicatorWatch(int eventBase, std::function<void()> changed)
      : eventBase_(eventBase), changed_(std::move(changed)) {
    QCoreApplication::instance()->installNativeEventFilter(this);
  }
  ~XkbIndicatorWatch() override {
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeNativeEventFilter(this);
  }
  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    // An XKB event: the extension's event code, then its own kind in the second byte.
    const auto* bytes = static_cast<const std::uint8_t*>(message);
    if ((bytes[0] & 0x7F) == eventBase_ && bytes[1] == XkbIndicatorStateNotify) changed_();
    return false;
  }

 private:
  int eventBase_;
  std::function<void()> changed_;
};
#endif

class NoWatch : public KeyLockWatch {};

}  // namespace

std::unique_ptr<KeyLockWatch> WatchKeyLocks(std::function<void()> changed) {
#ifdef KESTRANE_HAVE_X11
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  Display* display = x11 ? x11->display() : nullptr;
  int opcode = 0, eventBase = 0, errorBase = 0, major = XkbMajorVersion, minor = XkbMinorVersion;
  if (display && XkbQueryExtension(display, &opcode, &eventBase, &errorBase, &major, &minor)) {
    XkbSelectEvents(display, XkbUseCoreKbd, XkbIndicatorStateNotifyMask,
                    XkbIndicatorStateNotifyMask);
    XFlush(display);
    return std::make_unique<XkbIndicatorWatch>(eventBase, std::move(changed));
  }
#endif
  (void)changed;
  return std::make_unique<NoWatch>();
}

}  // namespace platform
