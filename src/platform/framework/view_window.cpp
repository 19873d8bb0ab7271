// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/framework/view_window.h"

#include <QActionGroup>
#include <QApplication>
#include <QContextMenuEvent>
#include <QEvent>
#include <QMenu>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QTimer>
#include <QToolTip>
#include <QWheelEvent>
#include <QWindowStateChangeEvent>
#include <cmath>

#include "platform/framework/env.h"
#include "platform/raster/nearest_scale.h"

#include <cstring>

namespace platform {

View::View(Env& env, QWidget* parent) : QWidget(parent), env_(env) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);
}

View::~View() = default;

QSize View::DesiredSurfaceSize() const { return size().expandedTo(minimumSurface_); }

void View::SyncSurface() {
  const QSize wanted = DesiredSurfaceSize();
  if (surface_.Width() == wanted.width() && surface_.Height() == wanted.height()) return;
  surface_.Resize(wanted.width(), wanted.height());
  updateRegion_ += QRect(QPoint(0, 0), wanted);
  erasePending_ = true;
  viewport_ = Clamped(viewport_, size(), wanted);
  PostPaint();
}

void View::SetMinimumSurfaceSize(QSize size) {
  minimumSurface_ = size;
  SyncSurface();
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
  if (borrowed_.empty()) PresentDamage();
}

void View::PresentDamage() {
  if (!surface_.HasDamage()) return;
  const QRegion damage = surface_.TakeDamage();
  if (viewport_ == Viewport{}) {
    // A hidden window gets no paint, and then shows everything when it comes back. Without
    // the calls' rectangles a paint copies its region whole, which keeps the window's image
    // holding the surface: the next paints copy the calls' rectangles again.
    if (!isVisible()) {
      inSync_ = false;
      requested_ = QRegion();
      return update(damage);
    }
    requested_ += damage;
    if (requested_.rectCount() <= kMaxRequestedRects) return update(damage);
    // Many paints unshown (the window's paints held back): rather than a region that grows
    // with each, the whole window is shown once, and from then on the damage again.
    inSync_ = false;
    requested_ = QRegion();
    return update();
  }
  inSync_ = false;
  // Zoomed or panned, each damaged part of the surface is shown where the viewport puts it:
  // the drawing calls' own rectangles where they are known, the tiles' damage otherwise. A
  // tile grows to many window pixels, and a packet's rectangle fills about half its tiles.
  const std::vector<QRect>* exact = surface_.ExactDamage();
  if (!exact) {
    update(WindowRegionOf(damage, viewport_, rect()));
  } else {
    std::vector<QRect> shown;
    for (const QRect& r : *exact)
      if (const QRect w = WindowRectOf(r, viewport_, rect()); !w.isEmpty()) shown.push_back(w);
    update(UnionOf(std::move(shown)));
  }
  surface_.ForgetExactDamage();
}

void View::SetTimer(int id, int elapseMs) {
  timers_[id] = elapseMs;
  if (env_.VirtualClock()) return;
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
  const QSize wanted = DesiredSurfaceSize();
  return !updateRegion_.isEmpty() || erasePending_ || surface_.Width() != wanted.width() ||
         surface_.Height() != wanted.height();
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

void View::EndPaint() { PresentDamage(); }

void View::PostPaint() {
  if (paintPosted_ || env_.VirtualClock()) return;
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
  if (ShowsVectors()) {
    inSync_ = false;
    requested_ = QRegion();
    surface_.ForgetExactDamage();
    return PaintVectors(p, event->region());
  }
  // At one to one with nothing above the surface, the region's rectangles are row copies.
  const QRegion& region = event->region();
  if (viewport_ == Viewport{}) {
    QPoint offset;
    QImage* target = ImageDevice(p, WindowSurface::kFormat, &offset);
    if (overlay_.IsEmpty() && surface_.Blank()) {
      PresentBlank(p, region);
      return NoteShown(target, region, false);
    }
    const bool exact = target && CopyExactDamage(*target, offset, region);
    if (!exact) {
      if (!overlay_.IsEmpty() && target)
        ComposeInto(*target, offset, region);
      else if (!overlay_.IsEmpty() || !CopyToImageDevice(p, surface_.Image(), region))
        Present(p, event->rect());
    }
    NoteShown(target, region, exact);
    return;
  }
  inSync_ = false;
  // Otherwise the window's picture is put together for the region only, straight on the
  // window's image where the painter allows it.
  QPoint at;
  if (QImage* target = ImageDevice(p, WindowSurface::kFormat, &at))
    return ComposeInto(*target, at, region);
  if (frame_.size() != size()) frame_ = QImage(size(), QImage::Format_RGB32);
  ComposeInto(frame_, {}, region);
  for (const QRect& r : region) p.drawImage(r, frame_, r);
}

QImage* View::ImageDevice(QPainter& painter, QImage::Format like, QPoint* at) {
  QPaintEngine* engine = painter.paintEngine();
  QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
  if (!device || device->devType() != QInternal::Image) return nullptr;
  auto* target = static_cast<QImage*>(device);
  const QTransform transform = painter.deviceTransform();
  if (transform.type() > QTransform::TxTranslate || target->format() != like ||
      target->devicePixelRatio() != 1.0)
    return nullptr;
  *at = QPoint(qRound(transform.dx()), qRound(transform.dy()));
  return target;
}

bool View::CopyToImageDevice(QPainter& painter, const QImage& image, const QRegion& region) {
  // A paint event shows a few hundred small rectangles a tick; on an image of the surface's
  // format at one to one they are row copies, without the painter's work for each.
  QPoint offset;
  QImage* target = ImageDevice(painter, image.format(), &offset);
  if (!target) return false;
  // What lies beyond the surface is filled by Present.
  for (const QRect& area : region)
    if (!image.rect().contains(area)) return false;
  const QRect into = target->rect().translated(-offset) & image.rect();
  const RowCopy copy(image, *target, offset);
  for (const QRect& area : region) copy(area & into);
  return true;
}

View::RowCopy::RowCopy(const QImage& image, QImage& target, QPoint offset)
    : imageBits(image.constBits()),
      imageStride(image.bytesPerLine()),
      targetBits(target.bits() + offset.y() * target.bytesPerLine() +
                 offset.x() * static_cast<qsizetype>(sizeof(QRgb))),
      targetStride(target.bytesPerLine()) {}

void View::RowCopy::operator()(const QRect& r) const {
  if (r.isEmpty()) return;
  const std::size_t bytes = static_cast<std::size_t>(r.width()) * sizeof(QRgb);
  const qsizetype left = r.left() * static_cast<qsizetype>(sizeof(QRgb));
  for (int y = r.top(); y <= r.bottom(); ++y)
    std::memcpy(targetBits + y * targetStride + left, imageBits + y * imageStride + left, bytes);
}

bool View::CopyExactDamage(QImage& target, QPoint offset, const QRegion& region) {
  const std::vector<QRect>* exact = surface_.ExactDamage();
  // Anything else Qt asks to paint (an expose, a new image, another update) is no damage of
  // ours, and then the whole region is copied.
  if (!inSync_ || !exact || target.constBits() != shownBits_ || region.isEmpty() ||
      region != requested_.intersected(rect()))
    return false;
  const QImage& image = surface_.Image();
  const QRect into = target.rect().translated(-offset) & image.rect() & rect();
  const bool layer = !overlay_.IsEmpty();
  if (layer) UpdateLayerImage();
  const RowCopy copy(image, target, offset);
  for (const QRect& area : *exact) {
    const QRect r = area & into;
    copy(r);
    if (layer) BlendLayer(layerRuns_, target, offset, r);
  }
  return true;
}

void View::NoteShown(const QImage* target, const QRegion& region, bool exact) {
  // A paint of the whole window, or one that showed all the damage into an image that held
  // the surface, leaves the image holding it.
  const bool whole = region.rectCount() == 1 && region.boundingRect().contains(rect());
  inSync_ = target && (whole || exact ||
                       (inSync_ && target->constBits() == shownBits_ &&
                        requested_.intersected(rect()).subtracted(region).isEmpty()));
  shownBits_ = target ? target->constBits() : nullptr;
  requested_ = QRegion();
  surface_.ForgetExactDamage();
}

// Outside the surface, when it is zoomed out or smaller than the window.
constexpr QRgb kBeyondSurface = 0xFFC8C8C8;

void View::PresentBlank(QPainter& p, const QRegion& region) {
  const QRect surface(0, 0, surface_.Width(), surface_.Height());
  for (const QRect& area : region) {
    const QRect inside = area & surface;
    if (inside != area) p.fillRect(area, QColor(kBeyondSurface));
    p.fillRect(inside, QColor(kWindowColour));
  }
}

void View::Present(QPainter& p, const QRect& area) {
  if (viewport_ == Viewport{} && overlay_.IsEmpty() && surface_.Blank())
    return PresentBlank(p, QRegion(area));
  const QImage& image = surface_.Image();
  if (viewport_ == Viewport{} && overlay_.IsEmpty()) {
    // 1:1 without pan or layer: the surface as it is, pixel for pixel.
    const QRect inside = area & image.rect();
    if (inside != area) p.fillRect(area, QColor(kBeyondSurface));
    p.drawImage(inside, image, inside);
    return;
  }
  if (frame_.size() != size()) frame_ = QImage(size(), QImage::Format_RGB32);
  ComposeInto(frame_, {}, QRegion(area));
  p.drawImage(area, frame_, area);
}

void View::ComposeInto(QImage& target, QPoint at, const QRegion& region) {
  const QImage& image = surface_.Image();
  if (!overlay_.IsEmpty()) UpdateLayerImage();
  if (nearest_.viewport != viewport_ || nearest_.surface != image.size() ||
      nearest_.window != rect())
    nearest_ = MapNearest(viewport_, image.size(), rect());
  for (const QRect& area : region) {
    DrawNearest(image, nearest_, target, at, area, kBeyondSurface);
    if (!overlay_.IsEmpty()) BlendLayer(layerRuns_, target, at, area);
  }
}

// The layer is drawn once for each viewport and window size, not on every frame: a long
// translucent path is slow to stroke, and the packets move ten times a second.
void View::UpdateLayerImage() {
  if (layerImageValid_ && layerViewport_ == viewport_ && layerSize_ == size()) return;
  QImage layer(size(), QImage::Format_ARGB32_Premultiplied);
  layer.fill(Qt::transparent);
  QPainter p(&layer);
  p.translate(viewport_.dx, viewport_.dy);
  p.scale(viewport_.scale, viewport_.scale);
  overlay_.Paint(p);
  p.resetTransform();
  overlay_.PaintNotice(p, width());
  p.end();
  // Only the pixels that the layer paints are kept and blended on each frame: a path is thin.
  layerRuns_ = PaintedRuns(layer);
  layerSize_ = size();
  layerViewport_ = viewport_;
  layerImageValid_ = true;
}

QImage View::PresentedImage() {
  SyncSurface();
  if (!ShowsVectors()) {
    QImage picture(size(), QImage::Format_RGB32);
    QPainter p(&picture);
    Present(p, picture.rect());
    return picture;
  }
  const double ratio = devicePixelRatioF();
  QImage picture(size() * ratio, QImage::Format_RGB32);
  picture.setDevicePixelRatio(ratio);
  QPainter p(&picture);
  PaintVectors(p, QRegion(rect()));
  return picture;
}

void View::SetVectorDrawing(VectorDrawing drawing) {
  vectors_ = std::move(drawing);
  update();
}

bool View::ShowsVectors() const {
  if (!vectors_.paint || (vectors_.ready && !vectors_.ready())) return false;
  return viewport_.scale != 1.0 || devicePixelRatioF() != 1.0 ||
         (vectors_.wanted && vectors_.wanted());
}

void View::PaintVectors(QPainter& p, const QRegion& region) {
  p.save();
  p.setClipRegion(region);
  p.fillRect(rect(), QColor(kBeyondSurface));
  p.translate(viewport_.dx, viewport_.dy);
  p.scale(viewport_.scale, viewport_.scale);
  p.fillRect(QRect(0, 0, surface_.Width(), surface_.Height()), QColor(kWindowColour));
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  vectors_.paint(p, QRectF(rect()));
  if (!overlay_.IsEmpty()) overlay_.Paint(p);
  p.restore();
}

void View::SetViewport(const Viewport& viewport) {
  viewport_ = Clamped(viewport, size(), DesiredSurfaceSize());
  update();
}

void View::ZoomAt(double scale, QPointF surfacePoint) {
  SetViewport(ZoomedAbout(viewport_, scale, surfacePoint));
}

void View::PanBy(double dx, double dy) { SetViewport(Panned(viewport_, dx, dy)); }

void View::FitSurfaceRect(const QRectF& content) { SetViewport(Fitted(content, size())); }

void View::SetLayerGroup(const QString& group, std::vector<OverlayShape> shapes) {
  overlay_.Set(group, std::move(shapes));
  layerImageValid_ = false;
  update();
}

void View::SetLayerNotice(const QString& text) {
  if (overlay_.Notice() == text) return;
  overlay_.SetNotice(text);
  layerImageValid_ = false;
  update();
}

void View::RemoveLayerGroup(const QString& group) {
  overlay_.Remove(group);
  layerImageValid_ = false;
  update();
}

void View::mouseMoveEvent(QMouseEvent* event) {
  const QPointF pos = event->position();
  if (pressTaken_) return OnPointerMove(viewport_.ToSurface(pos));
  if (dragFrom_) {
    const QPointF delta = pos - *dragFrom_;
    if (!dragged_ && delta.manhattanLength() < QApplication::startDragDistance()) return;
    dragged_ = true;
    dragFrom_ = pos;
    PanBy(delta.x(), delta.y());
    return;
  }
  const QString text = OnHover(viewport_.ToSurface(pos));
  if (text.isEmpty())
    QToolTip::hideText();
  else
    QToolTip::showText(event->globalPosition().toPoint(), text, this);
}

void View::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  setFocus(Qt::MouseFocusReason);
  pressTaken_ = OnClick(viewport_.ToSurface(event->position()));
  if (pressTaken_) return;
  dragFrom_ = event->position();
  dragged_ = false;
}

void View::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && pressTaken_) {
    pressTaken_ = false;
    return OnPointerRelease(viewport_.ToSurface(event->position()));
  }
  if (event->button() != Qt::LeftButton || !dragFrom_) return QWidget::mouseReleaseEvent(event);
  const bool dragged = dragged_;
  dragFrom_.reset();
  dragged_ = false;
  if (!dragged) OnEmptyClick();
}

void View::wheelEvent(QWheelEvent* event) {
  const double notches = event->angleDelta().y() / 120.0;
  if (notches == 0) return;
  ZoomAt(viewport_.scale * std::pow(1.25, notches), viewport_.ToSurface(event->position()));
  event->accept();
}

namespace {

void AddViewActions(QMenu& menu, const std::vector<ViewAction>& actions) {
  std::map<int, QActionGroup*> groups;
  for (const ViewAction& a : actions) {
    if (a.text.isEmpty()) {
      menu.addSeparator();
      continue;
    }
    if (!a.submenu.empty()) {
      QMenu* sub = menu.addMenu(a.text);
      sub->setEnabled(a.enabled);
      AddViewActions(*sub, a.submenu);
      continue;
    }
    QAction* item = menu.addAction(a.text);
    item->setShortcut(a.key);
    item->setEnabled(a.enabled);
    item->setCheckable(a.checkable);
    item->setChecked(a.checked);
    if (a.group != 0) {
      QActionGroup*& group = groups[a.group];
      if (!group) group = new QActionGroup(&menu);
      item->setActionGroup(group);
    }
    QObject::connect(item, &QAction::triggered, &menu, a.run);
  }
}

}  // namespace

void View::contextMenuEvent(QContextMenuEvent* event) {
  const std::vector<ViewAction> actions = Actions();
  if (actions.empty()) return;
  QMenu menu(this);
  AddViewActions(menu, actions);
  menu.exec(event->globalPos());
}

void View::keyPressEvent(QKeyEvent* event) {
  if (RunActionForKey(Actions(), QKeySequence(event->keyCombination()))) return event->accept();
  QWidget::keyPressEvent(event);
}

void View::resizeEvent(QResizeEvent* event) {
  inSync_ = false;
  SyncSurface();
  viewport_ = Clamped(viewport_, size(), DesiredSurfaceSize());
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
