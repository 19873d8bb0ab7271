// SPDX-License-Identifier: GPL-3.0-or-later
// Device contexts. A window context draws on a window's surface with the default attributes
// (black text on an opaque white background, a one-pixel black pen); a memory context holds a
// bitmap that serves as the source of blits. Every drawing call is recorded on the surface,
// which works out from the calls what showing it needs to copy.
#pragma once

#include <QImage>
#include <QString>
#include <vector>

#include "platform/raster/rect.h"

namespace platform {

class WindowSurface;

enum class RasterOp {
  SrcCopy,   // destination := source
  SrcAnd,    // destination := destination AND source
  SrcPaint,  // destination := destination OR source
};

// A bitmap resource, as a picture in memory.
class Bitmap {
 public:
  // Loads bitmap resource `id`; false when the program has none of that number.
  bool LoadBitmap(int id);
  // Takes a picture made in memory.
  void Attach(QImage image) { image_ = std::move(image); }
  bool IsLoaded() const { return !image_.isNull(); }
  const QImage& Image() const { return image_; }

 private:
  QImage image_;
};

class DC;

class TextCells;

// A text cell kept by what draws it on every paint, with what copying it reads (its pixels,
// size and cache key) taken once when it is made rather than asked of the picture each time.
class KeptCell {
 public:
  KeptCell() = default;
  explicit KeptCell(QImage image);
  bool IsNull() const { return bits_ == nullptr; }
  const QImage& Image() const { return image_; }

 private:
  friend class DC;
  QImage image_;  // never changed while kept, so the pixels stay where they were taken
  const QRgb* bits_ = nullptr;
  qsizetype stride_ = 0;  // in pixels
  int width_ = 0;
  int height_ = 0;
  qint64 key_ = 0;
};

class MemoryDC {
 public:
  bool CreateCompatibleDC(DC* dc);
  bool IsCreated() const { return created_; }
  // Selects the bitmap as the context's picture; returns the one it replaces.
  const Bitmap* SelectObject(const Bitmap* bitmap);
  const QImage* Picture() const { return created_ ? &picture_ : nullptr; }
  // The picture's pixels as the blit loops read them, taken once when it is selected.
  struct Pixels {
    const QRgb* bits = nullptr;
    qsizetype stride = 0;  // in pixels
    int width = 0;
    int height = 0;
    qint64 key = 0;  // the picture's cache key
  };
  const Pixels& Source() const { return pixels_; }
  // Whether blitting this block of the picture with `op` makes some pixel depend on what was
  // there before (a damage report needs to know); worked out once a block.
  bool Blends(const QRect& block, RasterOp op) const;

 private:
  struct BlockKind {
    QRect block;
    RasterOp op;
    bool blends;
  };
  bool created_ = false;
  const Bitmap* selected_ = nullptr;
  QImage picture_;  // the selected bitmap in the surface's pixel format
  Pixels pixels_;
  mutable std::vector<BlockKind> blends_;
};

class DC {
 public:
  explicit DC(WindowSurface* surface) : surface_(surface) {}

  // Text with its top-left corner at (x, y), in an opaque cell.
  void TextOut(int x, int y, const QString& text);
  // The cells of the surface's texts, which TextOut copies (black on white in the window font):
  // callers that draw the same texts again can keep a cell.
  TextCells& Texts();
  // The same as TextOut for a cell that Texts() gave.
  void DrawTextCell(int x, int y, const QImage& cell);
  void DrawTextCell(int x, int y, const KeptCell& cell);
  void MoveTo(int x, int y);
  // A line from the current position to (x, y): the start pixel drawn, the end pixel not.
  void LineTo(int x, int y);
  // Draws nothing and returns false when the source context does not exist yet.
  bool BitBlt(int x, int y, int width, int height, const MemoryDC* source, int sx, int sy,
              RasterOp op);
  void FillSolidRect(const Rect& rect, QRgb colour);
  WindowSurface* Surface() const { return surface_; }

 private:
  WindowSurface* surface_;
  int penX_ = 0;
  int penY_ = 0;
};

}  // namespace platform
