#include "platform/surface.h"

#include "res/program_settings.h"

namespace platform {

QFont DefaultWindowFont() {
  QFont font(QString::fromUtf8(res::kWindowFont.family));
  font.setPixelSize(res::kWindowFont.pixelSize);
  font.setStyleStrategy(QFont::NoAntialias);
  return font;
}

WindowSurface::WindowSurface() = default;
WindowSurface::~WindowSurface() { FinishText(); }

void WindowSurface::Resize(int width, int height) {
  if (width == image_.width() && height == image_.height()) return;
  FinishText();
  QImage next(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32);
  next.fill(kWindowColour);
  if (!image_.isNull() && !next.isNull()) {
    QPainter p(&next);
    p.drawImage(0, 0, image_);
  }
  image_ = std::move(next);
}

const QImage& WindowSurface::Image() {
  FinishText();
  return image_;
}

QPainter& WindowSurface::TextPainter() {
  if (!painter_) {
    painter_ = std::make_unique<QPainter>(&image_);
    painter_->setFont(DefaultWindowFont());
    painter_->setPen(Qt::black);
    painter_->setBackground(Qt::white);
    painter_->setBackgroundMode(Qt::OpaqueMode);
  }
  return *painter_;
}

void WindowSurface::FinishText() { painter_.reset(); }

}  // namespace platform
