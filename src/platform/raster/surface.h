// SPDX-License-Identifier: GPL-3.0-or-later
// The persistent image behind a window: what is drawn stays until something erases it, as on
// a window whose contents the program paints itself. Qt only ever presents this image, and
// only the parts that can differ from what it presented last (the damage).
//
// The damage comes from the drawing calls, not from the pixels: the contexts hand each call to
// the surface, and a call that is the same as the one at its place in the list before, drawing
// the same constant pixels, cannot have changed anything the previous list left. A paint that
// draws the network again with a hundred packets moved thus damages only the packets' old and
// new places, however much of the network overlaps itself.
//
// The same reasoning says where a list of calls can change a pixel at all, so the calls are
// drawn when the damage is taken, each only inside the damage: outside it every pixel is
// already what the list would leave. Reading the pixels before that draws the pending calls
// whole, and the rest of that list at once.
#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/raster/text_cells.h"

namespace platform {

inline constexpr QRgb kWindowColour = 0xFFFFFFFF;

class WindowSurface {
 public:
  static constexpr QImage::Format kFormat = QImage::Format_RGB32;
  WindowSurface();
  ~WindowSurface();

  // Keeps what is drawn at its place; new parts get the window colour.
  void Resize(int width, int height);
  int Width() const { return width_; }
  int Height() const { return height_; }

  // The pixels, with every call drawn.
  const QImage& Image();
  // Every pixel is the window colour and none is kept yet: a window that shows nothing but
  // its erased background needs no picture of its size (5 MB maximised). The first call that
  // draws anything else, or a reading of the pixels, makes the image.
  bool Blank() {
    FinishText();
    Settle();
    return blank_;
  }
  // The pixels to change outside the drawing calls (tests); the size stays as Resize made it.
  QImage& Pixels();
  // Text is drawn through one painter shared by all contexts of this surface, in the font of
  // its text cells, which the window gives it.
  QPainter& TextPainter();
  TextCells& Texts() { return texts_; }
  void SetTextFont(const QFont& font);
  void FinishText();

  // One drawing call, as the contexts record it.
  struct DrawOp {
    enum Kind : std::uint8_t { Fill, Cell, Blit, Line } kind;
    // Some of its pixels blend with what was there, so it can change them even when the call
    // is the same as before.
    bool blends;
    std::uint8_t rasterOp;
    int x, y, w, h;  // the block drawn, clipped; a line from (x, y) to (w, h)
    qint64 source;   // the picture or text cell (its cache key), or the fill colour
    int sx, sy;
    bool operator==(const DrawOp&) const = default;
  };
  // What a blit or a cell reads: the picture, kept until the call is drawn, and its pixels.
  struct Source {
    const QImage* image = nullptr;
    const QRgb* bits = nullptr;
    qsizetype stride = 0;  // in pixels
  };
  // A blit's raster operation: destination := source, AND it, OR it.
  enum : std::uint8_t { kCopy, kAnd, kOr };
  // Takes one call, clipped to the image (and its source); a line from (x, y) to (w, h), its
  // end pixel not drawn. Inline and field by field: the context has just stored the call's
  // fields one by one, and copying it whole would load several at once, which waits for those
  // stores to reach the cache (a paint records a thousand calls).
  void Draw(const DrawOp& op, const Source& source) {
    static_assert(sizeof(DrawOp) == 40, "every field of a call is kept");
    DrawOp& kept = ops_.emplace_back();
    kept.kind = op.kind;
    kept.blends = op.blends;
    kept.rasterOp = op.rasterOp;
    kept.x = op.x, kept.y = op.y, kept.w = op.w, kept.h = op.h;
    kept.source = op.source;
    kept.sx = op.sx, kept.sy = op.sy;
    if (!deferring_) return DrawAtOnce(op, source);
    pending_.push_back(source);
    if (source.image) held_.Hold(op.source, *source.image);
  }
  // A part of the image that changed outside the recorded calls.
  void Damage(const QRect& area);
  // What can differ from the last presentation, rounded out to whole tiles; from then on the
  // calls recorded so far are the list the next ones are compared with.
  QRegion TakeDamage();
  bool HasDamage() const { return damaged_ || !ops_.empty(); }
  // The same damage as the calls' own rectangles, gathered over every TakeDamage since the
  // last ForgetExactDamage: the tiles hold them, and a sprite's rectangle is about half its
  // tiles. nullptr when a line or too many rectangles left it unknown.
  const std::vector<QRect>* ExactDamage() const { return exactKnown_ ? &exact_ : nullptr; }
  void ForgetExactDamage() {
    exact_.clear();
    exactKnown_ = true;
    ForgetRecentDamage();
  }

 private:
  TextCells texts_;
  static constexpr int kTile = 8;  // side of a damage tile in pixels
  static constexpr std::size_t kExactLookBack = 6;
  static constexpr std::size_t kMaxExactRects = 4096;
  void DrawAtOnce(const DrawOp& op, const Source& source);
  void DamageAll();
  void DamageOp(const DrawOp& op);
  // Draws the pending calls whole; from then on until the damage is taken, calls are drawn
  // as they come.
  void Settle();
  // Draws the pending calls inside the damaged rows of their tiles only.
  void DrawPendingInDamage();
  struct Raster {
    QRgb* bits;
    qsizetype stride;
  };
  Raster Target();
  // The image of a blank surface, in the window colour.
  void MakeImage();
  // A fill in the window colour changes no pixel of a blank surface.
  static bool KeepsBlank(const DrawOp& op) {
    return op.kind == DrawOp::Fill && static_cast<QRgb>(op.source) == kWindowColour;
  }
  bool PendingKeepBlank() const;
  // A block call, or a sprite's mask ANDed and its image ORed over it at the same place
  // (over), drawn in one pass.
  struct Block {
    const DrawOp* op;
    const Source* source;
    const DrawOp* over = nullptr;
    const Source* overSource = nullptr;
  };
  static bool IsMaskThenImage(const DrawOp& mask, const DrawOp& image);
  static const QRgb* SourceAt(const DrawOp& op, const Source& source, int x, int y);
  static void DrawBlock(const Raster& to, const Block& block, int left, int top, int right,
                        int bottom);
  // Draws the block inside the damaged rows of its tiles.
  void DrawBlockInDamage(const Raster& to, const Block& block);
  void DrawLine(const Raster& to, const DrawOp& op) const;
  // One call, not only inside the damage.
  void DrawWhole(const Raster& to, const DrawOp& op, const Source& source) const;
  // Draws the line inside the damaged tiles, the line being the list's k-th.
  void DrawLineInDamage(const Raster& to, const DrawOp& op, std::size_t k);

  QImage image_;  // null while blank
  bool blank_ = true;
  std::unique_ptr<QPainter> painter_;
  int tileColumns_ = 0;
  int tileRows_ = 0;
  int width_ = 0;  // of the image, kept for the drawing calls' clipping
  int height_ = 0;
  // A tile's damaged rows as the bits of one byte (bit 0 the top row), tile by tile, row by
  // row; a row of tiles has the bits of all its tiles.
  std::vector<std::uint8_t> tiles_;
  std::vector<std::uint8_t> rows_;
  bool damaged_ = false;
  std::vector<DrawOp> ops_;  // since the last presentation
  std::vector<QRect> exact_;
  bool exactKnown_ = true;
  // The last few rectangles damaged since the tiles were last taken.
  std::array<QRect, 4> recent_;
  std::size_t nextRecent_ = 0;
  void ForgetRecentDamage() { recent_.fill(QRect()); }
  std::vector<QRect> runs_;       // kept for its room
  std::vector<DrawOp> previous_;  // the list before them
  // While deferring, every call of ops_ waits to be drawn, with its source here.
  bool deferring_ = true;
  std::vector<Source> pending_;
  // The pictures the pending calls read, one for each run of calls that read the same one, by
  // cache key (a key names one picture's pixels). The pictures of the last list stay held when
  // it has been drawn: the k-th run of a paint mostly reads the k-th picture of the one before,
  // which then needs no copy.
  class HeldPictures {
   public:
    void Hold(qint64 key, const QImage& image);
    // The pending calls are drawn: from here on the next list's pictures are held.
    void clear();

   private:
    struct Held {
      qint64 key;
      QImage image;
    };
    std::vector<Held> pictures_;
    std::size_t count_ = 0;  // of the list being recorded
  };
  HeldPictures held_;
  // A line's pixels inside the image, tile by tile, so that drawing it inside the damage
  // visits its tiles, not its walk: each tile's row and column (row << 16 | column), and its
  // pixels there as eight bytes of (row << 3 | column) within the tile, the first repeated
  // where it has fewer. Kept for the lines of a list by their place among them: the k-th
  // line of a paint is mostly the k-th of the one before.
  struct LinePath {
    DrawOp op;
    bool known = false;
    std::vector<std::uint32_t> tiles;
    std::vector<std::uint64_t> pixels;
  };
  std::vector<LinePath> lines_;
};

}  // namespace platform
