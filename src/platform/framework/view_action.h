// SPDX-License-Identifier: GPL-3.0-or-later
// One entry of a view's context menu: its text, the key that runs it while the view has the
// focus, and what it does. A view builds its whole menu from one table of these.
#pragma once

#include <QKeySequence>
#include <QString>
#include <functional>
#include <vector>

namespace platform {

struct ViewAction {
  QString text;  // empty: a separator
  QKeySequence key;
  std::function<void()> run;
  bool enabled = true;
  bool checkable = false;
  bool checked = false;
  // Checkable actions of one non-zero group are one choice among them (radio items).
  int group = 0;
  // Not empty: the entry opens these as a menu of their own, and `run` is not used.
  std::vector<ViewAction> submenu{};
};

// Runs the enabled action bound to the key; false when none is.
bool RunActionForKey(const std::vector<ViewAction>& actions, const QKeySequence& key);

}  // namespace platform
