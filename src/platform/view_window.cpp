#include "platform/view_window.h"

#include <QEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QTimer>
#include <QWindowStateChangeEvent>

#include "platform/env.h"

namespace platform {

View::View(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
}

View::~View() = default;

void View::SyncSurface() {
  if (surface_.Width() == width() && surface_.Height() == height()) return;
  surface_.Resize(width(), height());
  updateRegion_ += QRect(0, 0, width(), height());
  erasePending_ = true;
  PostPaint();
}

void View::InvalidateRect(const Rect* rect, bool erase) {
  SyncSurface();
  QRect area = rect ? QRect(rect->left, rect->top, rect->Width(), rect->Height())
                    : QRect(0, 0, surface_.Width(), surface_.Height());
  if (rect && rect->IsEmpty()) return;
  updateRegion_ += area;
  if (erase) erasePending_ = true;
  PostPaint();
}

void View::GetClientRect(Rect* rect) const { *rect = {0, 0, width(), height()}; }

DC* View::GetDC() {
  SyncSurface();
  borrowed_.push_back(std::make_unique<DC>(&surface_));
  return borrowed_.back().get();
}

void View::ReleaseDC(DC* dc) {
  std::erase_if(borrowed_, [dc](const std::unique_ptr<DC>& p) { return p.get() == dc; });
  if (borrowed_.empty()) update();
}

void View::SetTimer(int id, int elapseMs) {
  timers_[id] = elapseMs;
  if (Env::Current().VirtualClock()) return;
  std::unique_ptr<QTimer>& timer = realTimers_[id];
  if (!timer) {
    timer = std::make_unique<QTimer>();
    QObject::connect(timer.get(), &QTimer::timeout, this, [this, id] { DeliverTimer(id); });
  }
  timer->start(elapseMs);
}

void View::KillTimer(int id) {
  timers_.erase(id);
  if (auto it = realTimers_.find(id); it != realTimers_.end()) it->second->stop();
}

bool View::IsTimerSet(int id) const { return timers_.count(id) != 0; }

bool View::HasPendingPaint() const {
  return !updateRegion_.isEmpty() || erasePending_ || surface_.Width() != width() ||
         surface_.Height() != height();
}

void View::ServePendingPaint() {
  SyncSurface();
  if (!HasPendingPaint()) return;
  OnPaint();
  // A paint handler that did not validate would be asked again and again; one paint a turn.
  updateRegion_ = QRegion();
  erasePending_ = false;
}

void View::DeliverTimer(int id) {
  if (!IsTimerSet(id)) return;
  ServePendingPaint();
  OnTimer(id);
}

void View::OnPaint() {
  BeginPaint();
  EndPaint();
}

void View::OnTimer(int) {}

bool View::OnEraseBkgnd(DC* dc) {
  for (const QRect& r : eraseRegion_)
    dc->FillSolidRect({r.left(), r.top(), r.right() + 1, r.bottom() + 1}, kWindowColour);
  return true;
}

void View::BeginPaint() {
  const bool erase = erasePending_;
  eraseRegion_ = updateRegion_;
  updateRegion_ = QRegion();
  erasePending_ = false;
  if (erase && !eraseRegion_.isEmpty()) {
    DC* dc = GetDC();
    OnEraseBkgnd(dc);
    ReleaseDC(dc);
  }
  eraseRegion_ = QRegion();
}

void View::EndPaint() { update(); }

void View::PostPaint() {
  if (paintPosted_ || Env::Current().VirtualClock()) return;
  paintPosted_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        paintPosted_ = false;
        ServePendingPaint();
      },
      Qt::QueuedConnection);
}

void View::paintEvent(QPaintEvent* event) {
  SyncSurface();
  QPainter p(this);
  p.drawImage(event->rect(), surface_.Image(), event->rect());
}

void View::resizeEvent(QResizeEvent* event) {
  SyncSurface();
  QWidget::resizeEvent(event);
}

void View::showEvent(QShowEvent* event) {
  if (QWidget* top = window(); top && top != this) top->installEventFilter(this);
  QWidget::showEvent(event);
}

bool View::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::WindowStateChange) {
    auto* change = static_cast<QWindowStateChangeEvent*>(event);
    const bool wasMinimised = change->oldState() & Qt::WindowMinimized;
    if (wasMinimised && !(window()->windowState() & Qt::WindowMinimized))
      InvalidateRect(nullptr, true);
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace platform
