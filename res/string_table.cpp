// SPDX-License-Identifier: GPL-3.0-or-later
// The string table. Prompts hold the status-bar text before a line break and a tool tip after
// it; the program has no toolbar, so only the first part is ever shown.
#include "res/resources.h"

namespace res {
namespace {

constexpr StringEntry kStrings[] = {
    {128, "Tarvik\n\nTarvik\n\n\nTarvik.Document\nTarvik Document"},
    {131, "初期情報の設定"},
    {132, "経路探索のデータファイル選択、実行"},
    {133, "特定の目標への経路探索"},
    {32771, "パケットの送信"},
    {32772, "パケットの停止"},
    {32773, "ノードの配置"},
    {32774, "ノードの配置、再配置"},
    {32777, "パケットのパスの再描画"},
    {57344, "Tarvik"},
    {57345, "ﾚﾃﾞｨ"},
    {57664, "ﾌﾟﾛｸﾞﾗﾑの情報、ﾊﾞｰｼﾞｮﾝそして著作権を表示\nﾊﾞｰｼﾞｮﾝ情報"},
    {57665, "ｱﾌﾟﾘｹｰｼｮﾝを終了し、ﾌｧｲﾙの保存を指示\n終了"},
    {59136, "EXT"},
    {59137, "CAP"},
    {59138, "NUM"},
    {59139, "SCRL"},
    {59140, "上書"},
    {59141, "記録"},
    {59142, "ｶﾅ"},
    {59393, "ｽﾃｰﾀｽ ﾊﾞｰの 表示/非表示\nｽﾃｰﾀｽ ﾊﾞｰの表示切り替え"},
    {61184, "ｳｨﾝﾄﾞｳのｻｲｽﾞを変更"},
    {61185, "ｳｨﾝﾄﾞｳの位置を変更"},
    {61186, "ｳｨﾝﾄﾞｳを最小化する"},
    {61187, "ｳｨﾝﾄﾞｳを最大化する"},
    {61188, "次のｳｨﾝﾄﾞｳに切り替える"},
    {61189, "前のｳｨﾝﾄﾞｳに切り替える"},
    {61190, "作業中のｳｨﾝﾄﾞｳを閉じ、変更したﾌｧｲﾙの保存を指示"},
    {61202, "ｳｨﾝﾄﾞｳを通常のｻｲｽﾞに戻す"},
    {61203, "ｱﾌﾟﾘｹｰｼｮﾝの切り替え"},
};

constexpr VersionInfo kVersion = {
    "1, 0, 0, 1",
    "1, 0, 0, 1",
    "Tarvik",
    "Tarvik.EXE",
    "Kestrane",
    "QoS routing experiment front end and visualiser",
    "Kestrane developers",
    "Copyright (C) 2026 Kestrane developers",
};

}  // namespace

std::span<const StringEntry> StringTable() { return kStrings; }
const VersionInfo& Version() { return kVersion; }

}  // namespace res
