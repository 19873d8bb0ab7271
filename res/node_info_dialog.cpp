// SPDX-License-Identifier: GPL-3.0-or-later
// Dialog template 134: node information, the links of the graph or route file node by node.
#include "res/dialog_ids.h"
#include "res/dialog_templates.h"

namespace res {
namespace {

constexpr ControlTemplate kControls[] = {
    {kIdOk, ControlKind::DefPushButton, "OK", 97, 195, 50, 14, kTabStop},
    {kIdcLinkList, ControlKind::Edit, "", 7, 20, 140, 155,
     kMultiLine | kReadOnly | kVScroll | kBorder | kAutoHScroll | kWantReturn | kTabStop},
    {kStaticId, ControlKind::Static, "元　　　　先　　　　　　重み", 7, 7, 106, 8, 0},
    {kIdcGraphFileView, ControlKind::RadioButton, "グラフファイル", 7, 180, 57, 10, kGroup},
    {kIdcRouteFileView, ControlKind::RadioButton, "ルートファイル", 67, 180, 57, 10, 0},
};

}  // namespace

extern const DialogTemplate kDialog134 = {
    kIddNodeInfo, "ノード情報", 154, 216, "ＭＳ Ｐゴシック", 9, true, kControls,
};

}  // namespace res
