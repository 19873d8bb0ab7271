// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/main_title.h"

#include "platform/env.h"
#include "platform/translation.h"
#include "platform/window.h"

namespace dialogs {

void SetMainTitle(platform::Env& env, const QString& title) {
  if (platform::Window* main = env.MainWindow()) main->SetWindowText(platform::Tr(title));
}

}  // namespace dialogs
