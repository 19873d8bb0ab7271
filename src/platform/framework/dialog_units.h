// SPDX-License-Identifier: GPL-3.0-or-later
// Dialog units: a quarter of the dialog font's average character width across, an eighth of
// its height down.
#pragma once

#include <QFont>
#include <QRect>

namespace platform {

struct BaseUnits {
  int x = 0;
  int y = 0;
};

// Installs the stand-ins for the fonts that the templates name; safe to call often.
void InstallFontSubstitutions();
QFont DialogFont(const char* face, int pointSize);
BaseUnits DialogBaseUnits(const QFont& font);
QRect DialogUnitsToPixels(const BaseUnits& base, int x, int y, int width, int height);

}  // namespace platform
