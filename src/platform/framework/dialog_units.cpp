// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/framework/dialog_units.h"

#include <QApplication>
#include <QFontMetrics>
#include <QToolTip>

namespace platform {
namespace {

// Converts template fonts and coordinates to Qt ones: DialogFont makes the font, DialogBaseUnits
// measures it and DialogUnitsToPixels scales by the result. The scaling multiplies in 64 bits and
// rounds halves away from zero for a positive denominator: 50 units at base 7 give 350 / 4 = 87.5,
// so 88.
int MulDiv(int value, int numerator, int denominator) {
  const long long product = static_cast<long long>(value) * numerator;
  const long long half = denominator / 2;
  return static_cast<int>(product >= 0 ? (product + half) / denominator
                                       : (product - half) / denominator);
}

}  // namespace

void InstallFontSubstitutions(std::span<const res::FontSubstitution> substitutions) {
  for (const res::FontSubstitution& s : substitutions)
    QFont::insertSubstitution(QString::fromUtf8(s.named), QString::fromUtf8(s.installed));
}

void SetInterfaceFontFamily(const QString& family) {
  QFont font = QApplication::font();
  font.setFamilies({family});
  QApplication::setFont(font);
  // Tooltips have a font of their own, which QApplication::setFont does not replace.
  QToolTip::setFont(font);
}

QFont DialogFont(const char* face, int pointSize) {
  QFont font(QString::fromUtf8(face));
  font.setPointSize(pointSize);
  return font;
}

BaseUnits DialogBaseUnits(const QFont& font) {
  const QFontMetrics metrics(font);
  const int sum = metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  // sum / 26 is twice the average width of the 52 letters, so adding 1 and halving rounds the
  // average: a sum of 338 gives 13, then 7.
  return {(sum / 26 + 1) / 2, metrics.height()};
}

QRect DialogUnitsToPixels(const BaseUnits& base, int x, int y, int width, int height) {
  // Position and size are rounded separately, so right edges may be a pixel off: at base 7, x 1
  // and width 2 give 2 + 4 = 6, while 3 units alone give 5.
  return QRect(MulDiv(x, base.x, 4), MulDiv(y, base.y, 8), MulDiv(width, base.x, 4),
               MulDiv(height, base.y, 8));
}

}  // namespace platform
