// SPDX-License-Identifier: GPL-3.0-or-later
// Dialog template 133: the target search, which starts the single-target solver or returns to
// the all-routes search.
#include "res/dialog_ids.h"
#include "res/dialog_templates.h"

namespace res {
namespace {

// Arranges the input as a sentence with the edit field in its gap: the text before it ends at 15 +
// 31 = 46, the field spans 49 to 103, and the text after it starts at 107. Below, the range runs
// from a fixed 2 to kIdcTargetMax, which has its own id, with the slider underneath.
constexpr ControlTemplate kControls[] = {
    {kIdcTargetEdit, ControlKind::Edit, nullptr, 49, 22, 54, 14, kBorder | kMultiLine | kRightAlign | kTabStop},
    {kIdcTargetExecute, ControlKind::PushButton, "実行", 121, 72, 50, 14, kTabStop},
    {kIdCancel, ControlKind::PushButton, "ｷｬﾝｾﾙ", 178, 72, 50, 14, kTabStop},
    {kIdcBackToAll, ControlKind::CheckBox, "全経路探索に戻す", 141, 50, 70, 10, kTabStop},
    {kStaticId, ControlKind::Static, "目的ノード番号を入力して下さい", 13, 7, 94, 8, 0},
    {kStaticId, ControlKind::Static, "1番目から", 15, 26, 31, 8, 0},
    {kStaticId, ControlKind::Static, "番目のノードまでの経路探索", 107, 26, 84, 8, 0},
    {kStaticId, ControlKind::Static, "目的ノード番号 ：", 16, 48, 50, 8, 0},
    {kStaticId, ControlKind::Static, "2   ～ ", 70, 48, 20, 8, 0},
    {kIdcTargetMax, ControlKind::Static, "Max", 93, 48, 13, 8, 0},
    {kIdcTargetSlider, ControlKind::Trackbar, nullptr, 66, 58, 36, 13, kNoTicks | kTabStop},
};

}  // namespace

// extern gives this const object external linkage, which a const at namespace scope lacks by
// default; kControls stays local to the file.
extern const DialogTemplate kDialog133 = {
    kIddTargetSearch, "特定経路探索", 235, 93, "ＭＳ Ｐゴシック", 9, false, kControls,
};

}  // namespace res
