// SPDX-License-Identifier: GPL-3.0-or-later
// Strings from the string table, and the status-bar prompt of a command.
#pragma once

#include <QString>
#include <optional>

namespace platform {

// The string, or an empty one when the table has no entry.
QString LoadString(int id);
std::optional<QString> FindString(int id);
// What the message pane shows while the command's menu item is highlighted: the part of its
// string before a line break, empty when it has none.
QString CommandPrompt(int command);

}  // namespace platform
