// SPDX-License-Identifier: GPL-3.0-or-later
// Dialog template 100: the About box, with the program's icon, name and version and the two
// read-me buttons.
#include "res/dialog_ids.h"
#include "res/dialog_templates.h"

namespace res {
namespace {

constexpr ControlTemplate kControls[] = {
    {kStaticId, ControlKind::Icon, "128", 13, 13, 20, 20, 0},
    {kStaticId, ControlKind::Static, "Kestrane  Version 1.62", 40, 10, 119, 8, kGroup | kNoPrefix},
    {kStaticId, ControlKind::Static, "QoS 経路探索", 39, 23, 56, 8, kGroup},
    {kIdOk, ControlKind::DefPushButton, "OK", 204, 45, 50, 14, kGroup | kTabStop},
    {kIdcReadmeRoute, ControlKind::PushButton, "Kestrane ReadMe", 172, 26, 82, 14, kFlat | kTabStop},
    {kIdcReadmeSolvers, ControlKind::PushButton, "QoS.exe 製作日記", 172, 7, 82, 14, kFlat | kTabStop},
    {kStaticId, ControlKind::Static, "Qt 6 / Linux 版", 102, 35, 51, 8, kGroup},
    {kStaticId, ControlKind::Static, "フロントエンド", 102, 23, 51, 8, kGroup},
};

}  // namespace

extern const DialogTemplate kDialog100 = {
    kIddAbout, "About Orlenby", 261, 65, "ＭＳ Ｐゴシック", 9, false, kControls,
};

}  // namespace res
