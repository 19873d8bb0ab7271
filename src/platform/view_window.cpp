/*
 * Keeps the view's picture in surface_ and lets Qt copy from it. Invalidations gather in
 * updateRegion_ and erasePending_, and ServePendingPaint turns them into one OnPaint, reached from
 * a queued call, from DeliverTimer or from a direct caller. Drawing goes through DCs lent by
 * GetDC; releasing the last one hands the damaged area to update(), and paintEvent later copies
 * those pixels to the window. Under a virtual clock no paint is queued and no real timer starts,
 * so the caller has to serve paints and deliver timers itself.
 */
#include "platform/view_window.h"

#include <QEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QTimer>
#include <QWindowStateChangeEvent>

#include "platform/env.h"

#include <cstring>

namespace platform {

View::View(QWidget* parent) : QWidget(parent) {
  // paintEvent covers its whole region from the surface, so Qt need not clear the background
  // first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
}

View::~View() = default;

void View::SyncSurface() {
  // Without this early return each InvalidateRect, GetDC or paint would ask for another erasing
  // repaint of everything.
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
  // Must return before erase is noted; otherwise an empty rectangle would turn an earlier
  // invalidation without erase into an erasing one.
  if (rect && rect->IsEmpty()) return;
  updateRegion_ += area;
  if (erase) erasePending_ = true;
  PostPaint();
}

void View::GetClientRect(Rect* rect) const { *rect = {0, 0, width(), height()}; }

DC* View::GetDC() {
  SyncSurface();
  // The view owns the DC. Each is its own heap object, so the pointer handed out stays valid when
  // borrowed_ grows, until ReleaseDC destroys it.
  borrowed_.push_back(std::make_unique<DC>(&surface_));
  return borrowed_.back().get();
}

void View::ReleaseDC(DC* dc) {
  std::erase_if(borrowed_, [dc](const std::unique_ptr<DC>& p) { return p.get() == dc; });
  if (borrowed_.empty()) PresentDamage();
}

void View::PresentDamage() {
  if (!surface_.HasDamage()) return;
  update(surface_.TakeDamage());
}

void View::SetTimer(int id, int elapseMs) {
  // Recorded under both clocks, because DeliverTimer consults timers_ and not the QTimer.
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
  // Stopped but kept: OnTimer may call this from inside the same timer's timeout signal, when the
  // sender must not be deleted. SetTimer starts it again.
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
  // QRect::right() is the last column inside, while Rect's right edge lies just outside: a 40 wide
  // area at 0 has right() 39 and is filled up to 40.
  for (const QRect& r : eraseRegion_)
    dc->FillSolidRect({r.left(), r.top(), r.right() + 1, r.bottom() + 1}, kWindowColour);
  return true;
}

void View::BeginPaint() {
  const bool erase = erasePending_;
  // OnEraseBkgnd receives no region, so it reads eraseRegion_, which is filled only while
  // BeginPaint runs.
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

void View::EndPaint() { PresentDamage(); }

void View::PostPaint() {
  // One queued call serves all invalidations made before it runs.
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
  const QImage& image = surface_.Image();
  if (CopyToImageDevice(p, image, event->region())) return;
  for (const QRect& r : event->region()) p.drawImage(r, image, r);
}

bool View::CopyToImageDevice(QPainter& painter, const QImage& image, const QRegion& region) {
  // A paint event shows a few hundred small rectangles a tick; on an image of the surface's
  // format at one to one they are row copies, without the painter's work for each.
  QPaintEngine* engine = painter.paintEngine();
  QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
  if (!device || device->devType() != QInternal::Image) return false;
  auto* target = static_cast<QImage*>(device);
  const QTransform transform = painter.deviceTransform();
  if (transform.type() > QTransform::TxTranslate || target->format() != image.format() ||
      target->devicePixelRatio() != 1.0 || image.devicePixelRatio() != 1.0)
    return false;
  const QPoint offset(qRound(transform.dx()), qRound(transform.dy()));
  // The part of the surface that lands inside the target, in surface coordinates. With a target
  // 100 wide, a surface 40 wide and an offset of 80, only columns 0 to 19 are copied; without this
  // the row copies would run past the target's memory.
  const QRect into = target->rect().translated(-offset) & image.rect();
  const qsizetype targetStride = target->bytesPerLine();
  uchar* const targetBits = target->bits();
  for (const QRect& area : region) {
    const QRect r = area & into;
    if (r.isEmpty()) continue;
    const std::size_t bytes = static_cast<std::size_t>(r.width()) * sizeof(QRgb);
    for (int y = r.top(); y <= r.bottom(); ++y)
      std::memcpy(targetBits + (y + offset.y()) * targetStride + (r.left() + offset.x()) * sizeof(QRgb),
                  image.constScanLine(y) + r.left() * sizeof(QRgb), bytes);
  }
  return true;
}

void View::resizeEvent(QResizeEvent* event) {
  SyncSurface();
  QWidget::resizeEvent(event);
}

void View::showEvent(QShowEvent* event) {
  // Window state changes go to the top-level window, so the view has to filter its events.
  // Installing the same filter again on a later show does not make it run twice.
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
