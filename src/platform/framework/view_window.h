// SPDX-License-Identifier: GPL-3.0-or-later
// A view window that paints itself onto a persistent surface. InvalidateRect records the area
// and whether it asks for an erase; the next paint erases the update region when any
// invalidation since the last paint asked for it, then runs OnPaint. Timers arrive through
// OnTimer: real ones on the desktop, a virtual clock that only fires when delivered in script
// mode and tests. A resize or a restore from minimised asks for an erasing repaint, as a
// system exposing the window would.
//
// How the surface is presented is the window's own business: a viewport (zoom and pan) and a
// layer drawn above the surface, neither of which touches the surface's pixels. Pointer and
// keys reach the view in surface coordinates, through the hooks below.
#pragma once

#include <QRegion>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/framework/command_target.h"
#include "platform/framework/view_action.h"
#include "platform/raster/device_context.h"
#include "platform/raster/nearest_scale.h"
#include "platform/raster/overlay.h"
#include "platform/raster/rect.h"
#include "platform/raster/surface.h"
#include "platform/raster/viewport.h"

class QTimer;

namespace platform {

class Env;

class View : public QWidget, public CommandTarget {
 public:
  // The environment decides whether timers are real or fire only when delivered.
  explicit View(Env& env, QWidget* parent = nullptr);
  ~View() override;

  // nullptr stands for the whole client area.
  void InvalidateRect(const Rect* rect, bool erase = true);
  void GetClientRect(Rect* rect) const;
  DC* GetDC();
  void ReleaseDC(DC* dc);
  void SetTimer(int id, int elapseMs);
  void KillTimer(int id);
  bool IsTimerSet(int id) const;

  // What the message loop does: paint when the update region is not empty.
  bool HasPendingPaint() const;
  void ServePendingPaint();
  // One timer message, if the timer is set; a pending paint is served first, as paints come
  // before timer messages.
  void DeliverTimer(int id);
  // The surface as it stands (for snapshots and tests).
  const QImage& SurfaceImage() {
    SyncSurface();
    return surface_.Image();
  }
  // The font of the window's texts, as the application chose it.
  void SetTextFont(const QFont& font) { surface_.SetTextFont(font); }
  const QFont& TextFont() { return surface_.Texts().Font(); }
  // The surface is at least this large, however small the window: what is drawn beyond the
  // window stays reachable by panning.
  void SetMinimumSurfaceSize(QSize size);
  QSize SurfaceSize() const { return DesiredSurfaceSize(); }

  const Viewport& GetViewport() const { return viewport_; }
  void SetViewport(const Viewport& viewport);
  void ZoomAt(double scale, QPointF surfacePoint);
  void PanBy(double dx, double dy);
  void FitSurfaceRect(const QRectF& content);

  const Overlay& Layer() const { return overlay_; }
  void SetLayerGroup(const QString& group, std::vector<OverlayShape> shapes);
  void RemoveLayerGroup(const QString& group);
  // A line at the top of the window, over the picture; empty removes it.
  void SetLayerNotice(const QString& text);

  // Where the surface is not shown one to one (a zoom other than 1, or a screen whose device
  // pixels are not the window's), the window can draw its scene again as vectors instead of
  // magnifying the surface's pixels: `ready` says whether there is a scene now, `wanted`
  // whether the vectors are asked for at one to one too (a figure's style), and `paint` draws
  // the scene in surface coordinates (the painter already maps them to the window and clips
  // to what is repainted; `window` is the window's rectangle, for what stays in a corner).
  // Without it, or while it is not ready, the surface is shown as it is.
  struct VectorDrawing {
    std::function<bool()> ready;
    std::function<bool()> wanted;
    std::function<void(QPainter&, const QRectF& window)> paint;
  };
  void SetVectorDrawing(VectorDrawing drawing);
  // Whether a paint now draws the vectors.
  bool ShowsVectors() const;
  double DevicePixelRatio() const { return devicePixelRatioF(); }

  // Draws what the window shows over `area` (window pixels): the surface through the
  // viewport, then the layer.
  void Present(QPainter& painter, const QRect& area);
  // The whole window's picture as a paint draws it, at the screen's device pixels.
  QImage PresentedImage();
  // The view's actions, as its context menu and its keys offer them.
  std::vector<ViewAction> ContextActions() { return Actions(); }

 protected:
  virtual void OnPaint();
  virtual void OnTimer(int id);
  // Returns true when the background was erased. The default fills the erased area with the
  // window colour.
  virtual bool OnEraseBkgnd(DC* dc);
  // The tooltip for the pointer over a surface point, or empty for none.
  virtual QString OnHover(QPointF) { return {}; }
  // A left click at a surface point; true when it hit something, so no pan starts: the moves
  // until the button is released then go to OnPointerMove, and the release to OnPointerRelease.
  virtual bool OnClick(QPointF) { return false; }
  virtual void OnPointerMove(QPointF) {}
  virtual void OnPointerRelease(QPointF) {}
  // A left click on empty space that did not drag.
  virtual void OnEmptyClick() {}
  virtual std::vector<ViewAction> Actions() { return {}; }
  // Validates the update region and runs a pending erase over it.
  void BeginPaint();
  void EndPaint();

  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  Env& env_;
  void PostPaint();
  // Asks Qt to show the parts of the surface that drawing changed since they were last shown.
  void PresentDamage();
  // Copies the region of the surface straight into the painter's device when that is an image
  // the surface can be copied into row by row; false when it is not.
  static bool CopyToImageDevice(QPainter& painter, const QImage& image, const QRegion& region);
  // Rectangle r of the image (inside it and, moved by `offset`, inside the target) row by row.
  // The pixels of both are taken once for all the rectangles of a paint.
  struct RowCopy {
    RowCopy(const QImage& image, QImage& target, QPoint offset);
    void operator()(const QRect& r) const;
    const uchar* imageBits;
    qsizetype imageStride;
    uchar* targetBits;  // at the offset
    qsizetype targetStride;
  };
  // When the window's image holds what the last paint showed and the paint is for the damage
  // asked for since, copies only the drawing calls' own rectangles; false otherwise.
  bool CopyExactDamage(QImage& target, QPoint offset, const QRegion& region);
  // What a paint at one to one leaves: whether the window's image now holds the surface.
  void NoteShown(const QImage* target, const QRegion& region, bool exact);
  // Follows the widget's size, also while it is hidden (Qt delivers no resize events then):
  // a new size asks for an erasing repaint of the whole client area.
  void SyncSurface();
  QSize DesiredSurfaceSize() const;
  void UpdateLayerImage();
  // The vectors and the layer over `region` (window pixels).
  void PaintVectors(QPainter& painter, const QRegion& region);
  // The window's picture over the region, window pixel (x, y) at (x, y) + `at` of `target`:
  // the surface through the viewport, then the layer.
  void ComposeInto(QImage& target, QPoint at, const QRegion& region);
  // The image the painter draws on, when it has the format of `like` and the painter only
  // moves onto it (by `at`); nullptr otherwise.
  static QImage* ImageDevice(QPainter& painter, QImage::Format like, QPoint* at);
  // At one to one without a layer, a blank surface shown without an image of it.
  void PresentBlank(QPainter& painter, const QRegion& region);

  WindowSurface surface_;
  QRegion updateRegion_;
  QRegion eraseRegion_;
  bool erasePending_ = false;
  bool paintPosted_ = false;
  std::map<int, int> timers_;  // id -> period, for both clocks
  std::map<int, std::unique_ptr<QTimer>> realTimers_;
  std::vector<std::unique_ptr<DC>> borrowed_;
  QSize minimumSurface_;
  Viewport viewport_;
  Overlay overlay_;
  VectorDrawing vectors_;
  // The window's picture when it is not the surface itself, and the layer drawn for the
  // viewport it was drawn for.
  QImage frame_;
  // The damage asked to be shown at one to one since the last paint; whether the window's
  // image held the whole surface after that paint, and which image it was.
  QRegion requested_;
  static constexpr int kMaxRequestedRects = 2048;
  bool inSync_ = false;
  const uchar* shownBits_ = nullptr;
  QSize layerSize_;
  LayerRuns layerRuns_;
  NearestMap nearest_;  // for the viewport, surface and window the last picture was drawn for
  Viewport layerViewport_;
  bool layerImageValid_ = false;
  // A left press on empty space: where it began, and whether it has moved far enough to pan.
  std::optional<QPointF> dragFrom_;
  bool dragged_ = false;
  bool pressTaken_ = false;  // OnClick took the left press: its drag is the view's own
};

}  // namespace platform
