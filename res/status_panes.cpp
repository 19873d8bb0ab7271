// SPDX-License-Identifier: GPL-3.0-or-later
// The main frame's status bar panes, left to right: the message pane, then the indicators of
// the keyboard locks.
#include "res/resources.h"

namespace res {
namespace {

constexpr StatusPane kIndicators[] = {
    {0, KeyLock::None},  // the message pane
    {kIdsIndicatorKana, KeyLock::Kana},
    {kIdsIndicatorCaps, KeyLock::Caps},
    {kIdsIndicatorNum, KeyLock::Num},
    {kIdsIndicatorScrl, KeyLock::Scroll},
};

}  // namespace

std::span<const StatusPane> StatusIndicators() { return kIndicators; }

}  // namespace res
