// SPDX-License-Identifier: GPL-3.0-or-later
// For the tests of the English interface: whether a text still holds Japanese (kana, kanji,
// Japanese punctuation or half-width katakana). Full-width signs such as ＋ are no language.
#pragma once

#include <QString>

inline bool HasJapanese(const QString& text) {
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    if ((u >= 0x3000 && u <= 0x30FF) || (u >= 0x4E00 && u <= 0x9FFF) ||
        (u >= 0xFF61 && u <= 0xFF9F))
      return true;
  }
  return false;
}
