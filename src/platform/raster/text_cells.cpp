// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/raster/text_cells.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <utility>

namespace platform {
namespace {

// Draws a text into an image of just its own size and keeps the result in a hash under the text,
// so that a repeated text costs one lookup. The font is no part of the key, so a change of font
// has to empty the hash.
constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
constexpr qsizetype kMaxTextCells = 1024;

QImage RenderTextCell(const QFont& font, const QString& text) {
  const QImage probe(1, 1, QImage::Format_RGB32);  // metrics as on the window's surface
  const QFontMetrics metrics(font, &probe);
  QImage cell(std::max(metrics.horizontalAdvance(text), 0), metrics.height(), QImage::Format_RGB32);
  cell.fill(Qt::white);
  // An empty text has no advance, so its cell has no width and is a null image, which a painter
  // cannot draw on.
  if (!cell.isNull()) {
    QPainter p(&cell);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(cell.rect(), kTextFlags, text);
  }
  return cell;
}

}  // namespace

QFont WindowFont(const res::WindowFont& choice) {
  QFont font;
  if (choice.family) font.setFamily(QString::fromUtf8(choice.family));
  if (choice.pixelSize > 0) font.setPixelSize(choice.pixelSize);
  font.setStyleStrategy(QFont::NoAntialias);
  return font;
}

TextCells::TextCells(QFont font) : font_(std::move(font)) {}

void TextCells::SetFont(const QFont& font) {
  font_ = font;
  cells_.clear();
}

QImage TextCells::Cell(const QString& text) {
  if (auto it = cells_.constFind(text); it != cells_.constEnd()) return *it;
  // All cells go at once when a new text finds 1024 held.
  if (cells_.size() >= kMaxTextCells) cells_.clear();
  return *cells_.insert(text, RenderTextCell(font_, text));
}

}  // namespace platform
