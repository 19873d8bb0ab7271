// SPDX-License-Identifier: GPL-3.0-or-later
// Accelerator table 128, in resource order.
#include "res/resources.h"

namespace res {
namespace {

// Pairs keys and modifiers with the command numbers the menus use; undo, cut, copy and paste each
// have two rows, so rebinding one of them means changing both.
constexpr Accelerator kAccelerators[] = {
    {VirtualKey::N, kCtrl, kCmdFileNew},
    {VirtualKey::O, kCtrl, kCmdFileOpen},
    {VirtualKey::S, kCtrl, kCmdFileSave},
    {VirtualKey::Z, kCtrl, kCmdEditUndo},
    {VirtualKey::X, kCtrl, kCmdEditCut},
    {VirtualKey::C, kCtrl, kCmdEditCopy},
    {VirtualKey::V, kCtrl, kCmdEditPaste},
    {VirtualKey::Back, kAlt, kCmdEditUndo},
    {VirtualKey::Delete, kShift, kCmdEditCut},
    {VirtualKey::Insert, kCtrl, kCmdEditCopy},
    {VirtualKey::Insert, kShift, kCmdEditPaste},
    {VirtualKey::F6, kNoMod, kCmdNextPane},
    {VirtualKey::F6, kShift, kCmdPrevPane},
};

}  // namespace

// The span views a table with static storage, so it stays valid for the whole run.
std::span<const Accelerator> MainAccelerators() { return kAccelerators; }

}  // namespace res
