// SPDX-License-Identifier: GPL-3.0-or-later
// Dialog template 132: the search setup, where a route-search problem is set up and the
// solver started.
#include "res/dialog_ids.h"
#include "res/dialog_templates.h"

namespace res {
namespace {

// Lays out the search setup as rows of id, kind, text, rectangle and style, which kDialog132
// exposes as a span and FindDialogTemplate returns for id 132. Row order carries meaning: by the
// dialog convention a kGroup row opens a group that runs to the next kGroup row. So
// kIdcRangeZeroOne opens the three range buttons and kIdcObjectiveMax ends them by opening its own
// pair; a row moved between them would join the wrong group. Sliders and edits have null text, so
// readers must test it before use. Frames and their contents are placed independently: the
// operator box spans y 196 to 228 and its buttons 209 to 219, so move them together.
constexpr ControlTemplate kControls[] = {
    {kIdcSourceGenerated, ControlKind::RadioButton, "自動生成された graph.dat を使用する (Default)", 10, 25, 153, 10, kGroup},
    {kIdcSourceDataFile, ControlKind::RadioButton, "特定のデータファイルを使用する", 10, 43, 111, 10, 0},
    {kIdcNodeSlider, ControlKind::Trackbar, nullptr, 49, 150, 42, 13, kNoTicks | kTabStop},
    {kIdcLinkSlider, ControlKind::Trackbar, nullptr, 49, 177, 42, 13, kNoTicks | kTabStop},
    {kIdcOperatorPlus, ControlKind::RadioButton, "＋", 26, 209, 23, 10, kGroup | kTabStop},
    {kIdcOperatorMinus, ControlKind::RadioButton, "－", 65, 209, 23, 10, kTabStop},
    {kIdcOperatorTimes, ControlKind::RadioButton, "×", 104, 209, 23, 10, kTabStop},
    {kIdcOperatorDivide, ControlKind::RadioButton, "÷", 143, 209, 23, 10, kTabStop},
    {kIdcRangeZeroOne, ControlKind::RadioButton, "０ ～ １", 23, 246, 37, 10, kGroup | kTabStop},
    {kIdcRangeOneInf, ControlKind::RadioButton, "１ ～ 無限大", 71, 245, 53, 10, kTabStop},
    {kIdcRangeZeroInf, ControlKind::RadioButton, "０ ～ 無限大", 135, 244, 53, 10, kTabStop},
    {kIdcObjectiveMax, ControlKind::RadioButton, "最大化問題", 36, 281, 50, 10, kGroup},
    {kIdcObjectiveMin, ControlKind::RadioButton, "最小化問題", 117, 281, 50, 10, 0},
    {kIdcSetupExecute, ControlKind::PushButton, "実行", 101, 307, 50, 14, kGroup | kTabStop},
    {kIdCancel, ControlKind::PushButton, "ｷｬﾝｾﾙ", 155, 307, 50, 14, kTabStop},
    {kIdcLoadDataFile, ControlKind::PushButton, "読み込み", 23, 83, 45, 14, kGroup | kTabStop},
    {kIdcFileEdit, ControlKind::Edit, nullptr, 83, 91, 75, 14, kBorder | kAutoHScroll},
    {kIdcNodeCountEdit, ControlKind::Edit, nullptr, 102, 144, 86, 14, kBorder | kMultiLine | kRightAlign | kTabStop},
    {kIdcLinkCountEdit, ControlKind::Edit, nullptr, 102, 171, 86, 14, kBorder | kMultiLine | kRightAlign | kTabStop},
    {kStaticId, ControlKind::Static, "経路探索で使用するグラフファイルを選択して下さい", 9, 7, 151, 8, 0},
    {kIdcDataFileGroup, ControlKind::GroupBox, "データファイルの指定", 11, 63, 173, 48, 0},
    {kIdcDataFileLabel, ControlKind::Static, "使用ファイル", 82, 75, 38, 8, 0},
    {kStaticId, ControlKind::Static, "contition.dat の作成です。それぞれ入力してください。", 18, 121, 155, 8, 0},
    {kStaticId, ControlKind::Static, "ノードの数　 ：　３　～　５０", 11, 139, 75, 8, 0},
    {kStaticId, ControlKind::Static, "リンクの数　：　３　～　１００", 11, 166, 78, 8, 0},
    {kStaticId, ControlKind::GroupBox, "符号", 10, 196, 195, 32, 0},
    {kStaticId, ControlKind::GroupBox, "リンクの QoS値の範囲", 10, 231, 195, 32, 0},
    {kStaticId, ControlKind::GroupBox, "問題形式", 10, 267, 195, 32, 0},
};

}  // namespace

// A const at namespace scope is otherwise local to its file; extern lets the lookup table take
// this address. The span takes its length from kControls, so a new row needs no count changed, but
// it must fit the 221 by 325 area: the lowest buttons already end at 307 + 14 = 321.
extern const DialogTemplate kDialog132 = {
    kIddSearchSetup, "経路探索用ファイル設定及び実行", 221, 325, "ＭＳ Ｐゴシック", 9, false, kControls,
};

}  // namespace res
