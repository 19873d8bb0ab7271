// SPDX-License-Identifier: GPL-3.0-or-later
// Dialog units: a quarter of the dialog font's average character width across, an eighth of
// its height down.
#pragma once

#include <QFont>
#include <QRect>
#include <span>

#include "res/resource_types.h"

namespace platform {

struct BaseUnits {
  int x = 0;
  int y = 0;
};

// Installs the stand-ins for the fonts that the templates name (Qt keeps them for the process);
// the application calls it once, before the first dialog.
void InstallFontSubstitutions(std::span<const res::FontSubstitution> substitutions);
// Makes `family` the font of every widget's text (menus, the status bar, tooltips, boxes, the
// report window), at the size the system chose. Where the system's default font has no kana, Qt
// would draw each Japanese stretch, and the digits and blanks that follow it, in a fallback font,
// and the other digits in the default one: a line of two fonts. A family that has both draws it
// in one.
void SetInterfaceFontFamily(const QString& family);
QFont DialogFont(const char* face, int pointSize);
BaseUnits DialogBaseUnits(const QFont& font);
QRect DialogUnitsToPixels(const BaseUnits& base, int x, int y, int width, int height);

}  // namespace platform
