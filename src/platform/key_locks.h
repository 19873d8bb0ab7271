// The keyboard's lock states, read from the X server where there is one; off elsewhere.
#pragma once

namespace platform {

struct KeyLocks {
  bool caps = false;
  bool num = false;
  bool scroll = false;
  bool kana = false;
};

KeyLocks ReadKeyLocks();

}  // namespace platform
