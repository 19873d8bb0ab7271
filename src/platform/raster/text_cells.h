// SPDX-License-Identifier: GPL-3.0-or-later
// The window's texts as pictures: each text drawn once, black on an opaque white cell in the
// window font, and then copied. Paints draw the same few hundred texts on every tick. The font
// is the one the application chose; a surface owns the cells of its texts.
#pragma once

#include <QFont>
#include <QHash>
#include <QImage>
#include <QString>

#include "res/resource_types.h"

namespace platform {

// The chosen family at its fixed pixel size, drawn without antialiasing; a choice without a
// family or size keeps Qt's default for that part.
QFont WindowFont(const res::WindowFont& choice);

class TextCells {
 public:
  explicit TextCells(QFont font = WindowFont({nullptr, 0}));

  const QFont& Font() const { return font_; }
  // A new font draws every text again.
  void SetFont(const QFont& font);
  // The cell for `text`, rendered on first use. Bounded, so that arbitrary texts cannot make
  // the cells grow without end.
  QImage Cell(const QString& text);

 private:
  QFont font_;
  QHash<QString, QImage> cells_;
};

}  // namespace platform
