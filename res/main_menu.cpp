// SPDX-License-Identifier: GPL-3.0-or-later
// Menu 128 of the main frame, in resource order. Items on the bar itself without children are
// commands in their own right.
#include "res/resources.h"

namespace res {
namespace {

constexpr MenuItem kFile[] = {
    {"ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)", kCmdAppExit},
};

constexpr MenuItem kResolution[] = {
    {"800 * 600(&V)", kCmdResolution800},
    {"1024 * 768(&S)", kCmdResolution1024},
};

constexpr MenuItem kView[] = {
    {"ｽﾃｰﾀｽ ﾊﾞｰ(&S)", kCmdViewStatusBar},
    {"リフレッシュ(&R)", kCmdRefresh},
    {"ノード情報表示(&J)", kCmdNodeInfo},
    {"解像度(&D)", 0, kResolution},
};

constexpr MenuItem kRun[] = {
    {"経路探索(&R)", kCmdSearchSetup},
    {"特定経路探索(&S)", kCmdTargetSearch},
};

constexpr MenuItem kPacket[] = {
    {"送信(&S)", kCmdPacketSend},
    {"停止(&T)", kCmdPacketStop},
};

constexpr MenuItem kHelp[] = {
    {"About (&A)", kCmdAppAbout},
};

constexpr MenuItem kBar[] = {
    {"ﾌｧｲﾙ(&F)", 0, kFile},
    {"表示(&V)", 0, kView},
    {"実行(&R)", 0, kRun},
    {"ノード配置、再配置(&N)", kCmdNodePlace},
    {"パケット(&P)", 0, kPacket},
    {"ノード情報(&J)", kCmdNodeInfoDialog},
    {"", kCmdNone},
    {"解法状況(&C)", kCmdSolveStatus},
    {"ﾍﾙﾌﾟ(&H)", 0, kHelp},
};

}  // namespace

std::span<const MenuItem> MainMenu() { return kBar; }

}  // namespace res
