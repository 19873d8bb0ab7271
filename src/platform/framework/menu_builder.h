// SPDX-License-Identifier: GPL-3.0-or-later
// Builds a menu bar and accelerators from their resource tables. Every item and key only
// sends its command id to the route; update handlers run when a menu opens, and the
// highlighted item's prompt is passed to `onPrompt` (empty when it has none), and `onIdle`
// runs when no item is highlighted any more.
#pragma once

#include <QString>
#include <functional>
#include <map>
#include <span>

#include "res/resource_types.h"

class QAction;
class QMenuBar;
class QWidget;

namespace platform {

class CommandRoute;

struct MenuHooks {
  std::function<void(int command)> onCommand;
  std::function<void(const QString& prompt)> onPrompt;
  std::function<void()> onIdle;
  const CommandRoute* route = nullptr;
};

// Returns the action of every command item, by command id.
std::map<int, QAction*> BuildMenuBar(QMenuBar* bar, std::span<const res::MenuItem> items,
                                     const MenuHooks& hooks);
void InstallAccelerators(QWidget* window, std::span<const res::Accelerator> table,
                         std::function<void(int command)> onCommand);

}  // namespace platform
