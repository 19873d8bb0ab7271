// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard's lock states, read from the X server where there is one; off elsewhere, and
// the X server's word that one of them changed.
#pragma once

#include <functional>
#include <memory>

namespace platform {

struct KeyLocks {
  bool caps = false;
  bool num = false;
  bool scroll = false;
  bool kana = false;
};

KeyLocks ReadKeyLocks();

// Calls `changed` each time the X server reports that a keyboard indicator went on or off,
// for as long as the returned object lives; never where there is no X server. Nothing polls:
// an idle program is not woken.
class KeyLockWatch {
 public:
  virtual ~KeyLockWatch() = default;
};
std::unique_ptr<KeyLockWatch> WatchKeyLocks(std::function<void()> changed);

}  // namespace platform
