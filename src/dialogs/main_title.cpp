// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/main_title.h"

#include "platform/framework/env.h"
#include "platform/framework/translation.h"
#include "platform/framework/window.h"

namespace dialogs {

// Translation happens here, so callers pass the source text and the language in force decides what
// is shown.
void SetMainTitle(platform::Env& env, const QString& title) {
  if (platform::Window* main = env.MainWindow()) main->SetWindowText(platform::Tr(title));
}

}  // namespace dialogs
