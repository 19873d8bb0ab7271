// SPDX-License-Identifier: GPL-3.0-or-later
// Command, control and resource numbers shared by the menus, the templates and the code.
#pragma once

namespace res {

// Gives dialogs, commands, strings and the status bar the numbers by which tables and code refer
// to each other. A number is unique only within its own kind: 131 is both a dialog and a command,
// so compare a value only with constants of the same kind.
inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;

// Resources
inline constexpr int kIdrMainFrame = 128;   // menu, accelerators, icon, document strings
inline constexpr int kIdrDocIcon = 129;
inline constexpr int kIdbCells = 130;       // the sprite sheet
inline constexpr int kIddAbout = 100;
inline constexpr int kIddSolveStatus = 131;
inline constexpr int kIddSearchSetup = 132;
inline constexpr int kIddTargetSearch = 133;
inline constexpr int kIddNodeInfo = 134;

// Commands
inline constexpr int kCmdSolveStatus = 131;
inline constexpr int kCmdSearchSetup = 132;
inline constexpr int kCmdTargetSearch = 133;
// Separate from kCmdNodeInfo: this one sits directly on the menu bar, the other in the view menu.
inline constexpr int kCmdNodeInfoDialog = 134;
inline constexpr int kCmdPacketSend = 32771;
inline constexpr int kCmdPacketStop = 32772;
inline constexpr int kCmdNodePlace = 32774;
inline constexpr int kCmdRefresh = 32777;
inline constexpr int kCmdNodeInfo = 32778;
inline constexpr int kCmdResolution800 = 32782;
inline constexpr int kCmdResolution1024 = 32783;
inline constexpr int kCmdFileNew = 57600;
inline constexpr int kCmdFileOpen = 57601;
inline constexpr int kCmdFileSave = 57603;
inline constexpr int kCmdEditCopy = 57634;
inline constexpr int kCmdEditCut = 57635;
inline constexpr int kCmdEditPaste = 57637;
inline constexpr int kCmdEditUndo = 57643;
inline constexpr int kCmdAppAbout = 57664;
inline constexpr int kCmdAppExit = 57665;
inline constexpr int kCmdNextPane = 57680;
inline constexpr int kCmdPrevPane = 57681;
// Equal to kIdwStatusBar, so the two must change together if that match is to hold.
inline constexpr int kCmdViewStatusBar = 59393;
// Carried by the bar's item with empty text. It differs from the 0 that items with children hold.
inline constexpr int kCmdNone = 65535;

// Strings
inline constexpr int kIdsAppName = 57344;
inline constexpr int kIdsIdle = 57345;
inline constexpr int kIdsIndicatorCaps = 59137;
inline constexpr int kIdsIndicatorNum = 59138;
inline constexpr int kIdsIndicatorScrl = 59139;
inline constexpr int kIdsIndicatorKana = 59142;

// Status bar
inline constexpr int kIdwStatusBar = 59393;

}  // namespace res
