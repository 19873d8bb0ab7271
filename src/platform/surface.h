// The persistent image behind a window: what is drawn stays until something erases it, as on
// a window whose contents the program paints itself. Qt only ever presents this image.
#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <memory>

namespace platform {

inline constexpr QRgb kWindowColour = 0xFFFFFFFF;

// The font that window device contexts draw text with.
QFont DefaultWindowFont();

class WindowSurface {
 public:
  WindowSurface();
  ~WindowSurface();

  // Keeps what is drawn at its place; new parts get the window colour.
  void Resize(int width, int height);
  int Width() const { return image_.width(); }
  int Height() const { return image_.height(); }

  // The pixels, with any text drawing finished.
  const QImage& Image();
  QImage& Pixels() { return image_; }
  // Text is drawn through one painter shared by all contexts of this surface.
  QPainter& TextPainter();
  void FinishText();

 private:
  QImage image_;
  std::unique_ptr<QPainter> painter_;
};

}  // namespace platform
