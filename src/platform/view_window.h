// A view window that paints itself onto a persistent surface. InvalidateRect records the area
// and whether it asks for an erase; the next paint erases the update region when any
// invalidation since the last paint asked for it, then runs OnPaint. Timers arrive through
// OnTimer: real ones on the desktop, a virtual clock that only fires when delivered in script
// mode and tests. A resize or a restore from minimised asks for an erasing repaint, as a
// system exposing the window would.
#pragma once

#include <QRegion>
#include <QWidget>
#include <map>
#include <memory>

#include "platform/command_target.h"
#include "platform/device_context.h"
#include "platform/rect.h"
#include "platform/surface.h"

class QTimer;

namespace platform {

class View : public QWidget, public CommandTarget {
 public:
  explicit View(QWidget* parent = nullptr);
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

 protected:
  virtual void OnPaint();
  virtual void OnTimer(int id);
  // Returns true when the background was erased. The default fills the erased area with the
  // window colour.
  virtual bool OnEraseBkgnd(DC* dc);
  // Validates the update region and runs a pending erase over it.
  void BeginPaint();
  void EndPaint();

  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void PostPaint();
  // Asks Qt to show the parts of the surface that drawing changed since they were last shown.
  void PresentDamage();
  // Copies the region of the surface straight into the painter's device when that is an image
  // the surface can be copied into row by row; false when it is not.
  static bool CopyToImageDevice(QPainter& painter, const QImage& image, const QRegion& region);
  // Follows the widget's size, also while it is hidden (Qt delivers no resize events then):
  // a new size asks for an erasing repaint of the whole client area.
  void SyncSurface();

  WindowSurface surface_;
  QRegion updateRegion_;
  QRegion eraseRegion_;
  bool erasePending_ = false;
  bool paintPosted_ = false;
  std::map<int, int> timers_;  // id -> period, for both clocks
  std::map<int, std::unique_ptr<QTimer>> realTimers_;
  std::vector<std::unique_ptr<DC>> borrowed_;
};

}  // namespace platform
