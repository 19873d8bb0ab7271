// SPDX-License-Identifier: GPL-3.0-or-later
// Dialog template 131: the solve status, the problem that condition.dat records.
#include "res/dialog_ids.h"
#include "res/dialog_templates.h"

namespace res {
namespace {

// Lays out a read-only summary as two columns: captions at x 15 and their value fields at x 102,
// paired by equal y, one row every 15 units from 23 to 113. The captions share kStaticId, while
// each value field has an id of its own and so can be addressed singly. A row moved or added needs
// the same y in both groups.
constexpr ControlTemplate kControls[] = {
    {kIdOk, ControlKind::DefPushButton, "OK", 114, 130, 50, 14, kTabStop},
    {kStaticId, ControlKind::Static, "現在の実行状態です", 7, 7, 62, 8, 0},
    {kStaticId, ControlKind::Static, "・使用しているグラフファイル", 15, 23, 83, 8, 0},
    {kStaticId, ControlKind::Static, "・ノード数", 15, 38, 83, 8, 0},
    {kStaticId, ControlKind::Static, "・リンク数", 15, 53, 83, 8, 0},
    {kStaticId, ControlKind::Static, "・符号", 15, 68, 83, 8, 0},
    {kStaticId, ControlKind::Static, "・リンクの QoS値の範囲", 15, 83, 83, 8, 0},
    {kStaticId, ControlKind::Static, "・問題形式", 15, 98, 83, 8, 0},
    {kStaticId, ControlKind::Static, "・使用アルゴリズム", 15, 113, 56, 8, 0},
    {kIdcStatusGraph, ControlKind::Static, "graph", 102, 23, 62, 8, 0},
    {kIdcStatusNode, ControlKind::Static, "node", 102, 38, 62, 8, 0},
    {kIdcStatusPath, ControlKind::Static, "path", 102, 53, 62, 8, 0},
    {kIdcStatusMark, ControlKind::Static, "mark", 102, 68, 62, 8, 0},
    {kIdcStatusWeight, ControlKind::Static, "weight", 102, 83, 62, 8, 0},
    {kIdcStatusProblem, ControlKind::Static, "problem", 102, 98, 62, 8, 0},
    {kIdcStatusArg, ControlKind::Static, "arg", 102, 113, 62, 8, 0},
};

}  // namespace

// The size leaves a margin of 7 units: the value fields end at 102 + 62 = 164 of 171, the button
// at 130 + 14 = 144 of 151.
extern const DialogTemplate kDialog131 = {
    kIddSolveStatus, "実行状態", 171, 151, "ＭＳ Ｐゴシック", 9, false, kControls,
};

}  // namespace res
