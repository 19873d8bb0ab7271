// SPDX-License-Identifier: GPL-3.0-or-later
// Plain-data shapes of the program's resources (menus, accelerators, strings, dialog
// templates), so every resource can be written down as a table, the way a resource script
// would hold it, and built into widgets by the platform layer.
#pragma once

#include <span>

namespace res {

struct StringEntry {
  int id;
  const char* text;  // UTF-8
};

// A menu item with children is a drop-down; one without is a command (also on the bar).
struct MenuItem {
  const char* text;
  int command;
  std::span<const MenuItem> children = {};
};

enum Modifier : unsigned { kNoMod = 0, kCtrl = 1, kShift = 2, kAlt = 4 };

enum class VirtualKey { N, O, S, Z, X, C, V, Back, Delete, Insert, F6 };

// A status bar pane: the message pane (text 0, no lock) or an indicator whose text shows while
// its keyboard lock is on.
enum class KeyLock { None, Caps, Num, Scroll, Kana };
struct StatusPane {
  int text;  // string id; 0 for the message pane
  KeyLock lock;
};

struct Accelerator {
  VirtualKey key;
  unsigned modifiers;
  int command;
};

enum class ControlKind {
  PushButton,
  DefPushButton,
  RadioButton,  // automatic radio button
  CheckBox,     // automatic check box
  Edit,
  Static,
  GroupBox,
  Trackbar,
  Icon,
};

enum ControlStyle : unsigned {
  kGroup = 1u << 0,
  kTabStop = 1u << 1,
  kDisabled = 1u << 2,
  kReadOnly = 1u << 3,
  kRightAlign = 1u << 4,
  kMultiLine = 1u << 5,
  kVScroll = 1u << 6,
  kAutoHScroll = 1u << 7,
  kNoPrefix = 1u << 8,
  kFlat = 1u << 9,
  kNoTicks = 1u << 10,
  kBorder = 1u << 11,
  kWantReturn = 1u << 12,
};

inline constexpr int kStaticId = -1;  // a control nobody looks up

// Positions and sizes in dialog units.
struct ControlTemplate {
  int id;
  ControlKind kind;
  const char* text;  // for an icon: the icon's resource id as text
  int x, y, width, height;
  unsigned style;
};

struct DialogTemplate {
  int id;
  const char* caption;
  int width, height;
  const char* fontFace;
  int pointSize;
  bool clientEdge;
  std::span<const ControlTemplate> controls;
};

}  // namespace res
