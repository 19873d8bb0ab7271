// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/framework/step_panel.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/framework/translation.h"

namespace platform {

// Builds the panel's widgets and turns their signals into calls of the owner's handlers; the
// buttons, the timer and Escape all end there. Whether it is playing is kept only in the timer,
// and the speed is read back from the slider. The outer class forwards to this one and deletes the
// frame. The other widgets and the timer are children of the frame, so their raw pointers hold
// only while it lives.
class StepPanel::Impl {
 public:
  Impl(QWidget* parent, StepPanelHandlers handlers) : handlers_(std::move(handlers)) {
    frame_ = new QFrame(parent);
    frame_->setObjectName("stepPanel");
    frame_->setFrameShape(QFrame::StyledPanel);
    frame_->setAutoFillBackground(true);
    auto* column = new QVBoxLayout(frame_);
    text_ = new QLabel(frame_);
    column->addWidget(text_);
    auto* row = new QHBoxLayout;
    const auto button = [&](const char* label, const char* name, auto run) {
      auto* b = new QPushButton(Tr(label), frame_);
      b->setObjectName(name);
      b->setAutoDefault(false);
      QObject::connect(b, &QPushButton::clicked, frame_, run);
      row->addWidget(b);
      return b;
    };
    button("前へ", "back", [this] { Back(); });
    button("次へ", "step", [this] { Step(); });
    button("再生", "play", [this] { Play(); });
    button("一時停止", "pause", [this] { Pause(); });
    column->addLayout(row);
    auto* speedRow = new QHBoxLayout;
    speedRow->addWidget(new QLabel(Tr("速さ"), frame_));
    slider_ = new QSlider(Qt::Horizontal, frame_);
    slider_->setObjectName("speed");
    slider_->setRange(1, 20);
    slider_->setValue(4);
    QObject::connect(slider_, &QSlider::valueChanged, frame_, [this](int v) { SetSpeed(v); });
    speedRow->addWidget(slider_);
    column->addLayout(speedRow);
    timer_ = new QTimer(frame_);
    QObject::connect(timer_, &QTimer::timeout, frame_, [this] {
      // The handler's answer decides whether the timer runs on, so the end is noticed by the step
      // that fails.
      if (!handlers_.step()) Pause();
    });
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), frame_);
    // Escape is taken only while the focus is in the frame or a widget inside it; elsewhere in the
    // window it keeps its meaning.
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(escape, &QShortcut::activated, frame_, [this] { handlers_.leave(); });
    // The slider got its value before its signal was connected, so the timer has no interval yet:
    // 4 steps a second give 250 ms.
    SetSpeed(slider_->value());
    frame_->hide();
  }

  void Place() {
    frame_->adjustSize();
    const QWidget* parent = frame_->parentWidget();
    // A parent 300 high and a panel 100 high give y = 192; in a parent too low for the panel, its
    // top stays in sight.
    frame_->move(8, std::max(0, parent->height() - frame_->height() - 8));
  }
  void Back() {
    Pause();
    handlers_.back();
  }
  void Step() {
    Pause();
    handlers_.step();
  }
  void Play() {
    // Starting a running timer again would restart its interval and put off the next step.
    if (!timer_->isActive()) timer_->start();
  }
  void Pause() { timer_->stop(); }
  void SetSpeed(int v) {
    // A changed slider calls this method again through its signal, and the comparison ends that.
    // For 50 the slider stops at 20, and the clamp below gives the same 20, so 50 ms.
    if (slider_->value() != v) slider_->setValue(v);
    timer_->setInterval(1000 / std::clamp(v, 1, 20));
  }

  StepPanelHandlers handlers_;
  QPointer<QFrame> frame_;  // the parent deletes it if it goes first
  QLabel* text_;
  QSlider* slider_;
  QTimer* timer_;
};

StepPanel::StepPanel(QWidget* parent, StepPanelHandlers handlers)
    : impl_(std::make_unique<Impl>(parent, std::move(handlers))) {}

// The pointer is null when the parent has already deleted the frame, and deleting null does
// nothing.
StepPanel::~StepPanel() { delete impl_->frame_.data(); }

void StepPanel::Show() {
  impl_->Place();
  impl_->frame_->show();
  impl_->frame_->raise();
}
void StepPanel::Hide() {
  impl_->Pause();
  impl_->frame_->hide();
}
bool StepPanel::IsVisible() const { return impl_->frame_->isVisible(); }
void StepPanel::SetText(const QString& text) {
  impl_->text_->setText(text);
  // New text can change the panel's height, which moves its top edge; a hidden panel is placed
  // when shown.
  if (IsVisible()) impl_->Place();
}
QString StepPanel::Text() const { return impl_->text_->text(); }
void StepPanel::Play() { impl_->Play(); }
void StepPanel::Pause() { impl_->Pause(); }
bool StepPanel::IsPlaying() const { return impl_->timer_->isActive(); }
void StepPanel::SetSpeed(int stepsPerSecond) { impl_->SetSpeed(stepsPerSecond); }
int StepPanel::Speed() const { return impl_->slider_->value(); }
void StepPanel::Click(const QString& button) {
  if (auto* b = impl_->frame_->findChild<QPushButton*>(button)) b->click();
}
QWidget* StepPanel::Widget() const { return impl_->frame_; }

}  // namespace platform
