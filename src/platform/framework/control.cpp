// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/framework/control.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSlider>
#include <QWidget>

#include "platform/framework/control_state.h"

namespace platform {
namespace {

// Gives one set of accessors over different Qt widgets and keeps trackbar values in ControlState
// instead of in the QSlider. The text and check calls find the widget's class by qobject_cast, and
// the line-end helpers are used for multi-line edits alone. The trackbar setters store into the
// state first and then call MirrorSlider, while the getters read the state. Id and Kind need a
// valid handle; on a null one the other members do nothing or return a null, empty, zero or false
// value.
QString ToCrLf(QString text) { return text.replace('\n', "\r\n"); }
QString FromCrLf(QString text) { return text.replace("\r\n", "\n"); }

}  // namespace

void ControlState::MirrorSlider() {
  auto* slider = qobject_cast<QSlider*>(widget);
  if (!slider) return;
  // setRange and setValue can emit valueChanged. While the flag is set, the slot connected in
  // CreateControlWidget returns early, so a value clamped by Qt does not replace pos.
  settingSlider = true;
  // QSlider cannot hold an inverted range. With min 2 and max 0 it gets 2..2 and shows 2, while
  // pos may be 0.
  slider->setRange(min, std::max(min, max));
  slider->setPageStep(page > 0 ? page : 1);
  slider->setValue(pos);
  settingSlider = false;
}

int Control::Id() const { return state_->tmpl->id; }
res::ControlKind Control::Kind() const { return state_->tmpl->kind; }
QWidget* Control::Widget() const { return state_ ? state_->widget : nullptr; }

void Control::EnableWindow(bool enable) {
  if (state_) state_->widget->setEnabled(enable);
}

bool Control::IsWindowEnabled() const { return state_ && state_->widget->isEnabled(); }

void Control::SetWindowText(const QString& text) {
  if (!state_) return;
  QWidget* w = state_->widget;
  if (auto* edit = qobject_cast<QPlainTextEdit*>(w))
    edit->setPlainText(FromCrLf(text));
  else if (auto* line = qobject_cast<QLineEdit*>(w))
    line->setText(text);
  else if (auto* label = qobject_cast<QLabel*>(w))
    label->setText(text);
  else if (auto* button = qobject_cast<QAbstractButton*>(w))
    button->setText(text);
  else if (auto* group = qobject_cast<QGroupBox*>(w))
    group->setTitle(text);
  else
    w->setWindowTitle(text);
}

QString Control::GetWindowText() const {
  if (!state_) return {};
  QWidget* w = state_->widget;
  // toPlainText separates lines with "\n", so the two lines a and b come back joined by "\r\n";
  // SetWindowText does the reverse.
  if (auto* edit = qobject_cast<QPlainTextEdit*>(w)) return ToCrLf(edit->toPlainText());
  if (auto* line = qobject_cast<QLineEdit*>(w)) return line->text();
  if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
  if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->text();
  if (auto* group = qobject_cast<QGroupBox*>(w)) return group->title();
  return w->windowTitle();
}

void Control::SetCheck(int check) {
  if (auto* b = state_ ? qobject_cast<QAbstractButton*>(state_->widget) : nullptr)
    b->setChecked(check != 0);
}

int Control::GetCheck() const {
  auto* b = state_ ? qobject_cast<QAbstractButton*>(state_->widget) : nullptr;
  return b && b->isChecked() ? 1 : 0;
}

void Control::SetRangeMin(int min, bool) {
  if (!state_) return;
  state_->min = min;
  state_->MirrorSlider();
}

void Control::SetRangeMax(int max, bool) {
  if (!state_) return;
  state_->max = max;
  state_->MirrorSlider();
}

// Stores both ends before mirroring once. pos is not clamped here: a pos of 50 stays 50 after
// SetRange(2, 0) until the next SetPos.
void Control::SetRange(int min, int max, bool) {
  if (!state_) return;
  state_->min = min;
  state_->max = max;
  state_->MirrorSlider();
}

void Control::SetPageSize(int size) {
  if (!state_) return;
  state_->page = size;
  state_->MirrorSlider();
}

void Control::SetPos(int pos) {
  if (!state_) return;
  // A trackbar clamps to its minimum first and then to its maximum.
  if (pos < state_->min) pos = state_->min;
  // The maximum wins on an inverted range: with 2..0, a pos of 2 passes the first test and becomes
  // 0 here.
  if (pos > state_->max) pos = state_->max;
  state_->pos = pos;
  state_->MirrorSlider();
}

int Control::GetPos() const { return state_ ? state_->pos : 0; }
int Control::GetRangeMin() const { return state_ ? state_->min : 0; }
int Control::GetRangeMax() const { return state_ ? state_->max : 0; }

}  // namespace platform
