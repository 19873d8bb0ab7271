// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/framework/strings.h"

#include "platform/framework/translation.h"
#include "res/resources.h"

namespace platform {

// Searches the string table from the start for an id, the first match winning, and translates the
// text before a caller gets or cuts it.
std::optional<QString> FindString(int id) {
  for (const res::StringEntry& e : res::StringTable())
    if (e.id == id) return Tr(e.text);
  return std::nullopt;
}

QString LoadString(int id) { return FindString(id).value_or(QString()); }

QString CommandPrompt(int command) { return LoadString(command).section('\n', 0, 0); }

}  // namespace platform
