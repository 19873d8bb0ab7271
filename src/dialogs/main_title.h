// SPDX-License-Identifier: GPL-3.0-or-later
// The titles of the main window, and the way the dialogs set it: the search mode shows in the
// title.
#pragma once

#include <QString>

#include "data/window_titles.h"

namespace platform {
class Env;
}

namespace dialogs {

using data::kMainTitle;
using data::kTargetModeTitle;

// Sets the title of the application's main window; does nothing while there is none.
void SetMainTitle(platform::Env& env, const QString& title);

}  // namespace dialogs
