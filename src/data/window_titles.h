// SPDX-License-Identifier: GPL-3.0-or-later
// The titles of the main window: the single-target search shows in the title, which the
// dialogs set and an opened experiment restores.
#pragma once

namespace data {

inline constexpr const char* kMainTitle = "Kestrane";
inline constexpr const char* kTargetModeTitle = "Kestrane ： 特定経路探索モード";

}  // namespace data
