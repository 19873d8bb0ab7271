// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/framework/view_action.h"

namespace platform {

// Runs the first match in table order; entries disabled or lacking a key or function are passed
// over.
bool RunActionForKey(const std::vector<ViewAction>& actions, const QKeySequence& key) {
  for (const ViewAction& a : actions)
    if (!a.key.isEmpty() && a.key == key && a.enabled && a.run) {
      a.run();
      return true;
    }
  return false;
}

}  // namespace platform
