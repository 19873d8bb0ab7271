// SPDX-License-Identifier: GPL-3.0-or-later
// Plain-data shapes of the program's resources (menus, accelerators, strings, dialog
// templates, the programs it starts and the fonts it uses), so every resource can be written down as a table, the way a resource script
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

// A program the front end starts, under the name the caller uses. A user replaces it with the
// environment variable, else the profile key ("Group/key"); without either the fallback is
// started, or the name itself when there is no fallback. A program that writes the data files
// runs once per folder: a new start ends a run there that is still going.
struct ExternalProgram {
  const char* name;
  const char* envVar;
  const char* profileKey;
  const char* fallback;
  bool onePerFolder;
};

// The font of the window surfaces' text: a fixed pixel size, drawn without antialiasing.
struct WindowFont {
  const char* family;
  int pixelSize;
};

// The fonts the dialog templates name, and the installed fonts that stand in for them.
struct FontSubstitution {
  const char* named;
  const char* installed;
};

// What the program chooses and the platform carries out without knowing it, handed to the
// platform by the application: the programs it starts and how a user replaces each, the font of
// the windows' text, and the string id of the caption of the boxes the platform shows itself.
struct ProgramChoices {
  std::span<const ExternalProgram> programs;
  WindowFont windowFont{"", 0};
  int fileErrorCaption = 0;
};

}  // namespace res
