// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/framework/status_bar.h"

#include <QHelpEvent>
#include <QLabel>
#include <QToolTip>

#include "platform/framework/strings.h"
#include "platform/os/key_locks.h"
#include "res/resource_ids.h"

namespace platform {

// Shows a stretching message pane with lock-key indicators beside it. SetIndicators comes first,
// as it makes the panes and starts the key watch; until then prompts are not shown. SetMessageText
// keeps a resting text, ShowPrompt covers it, and EndPrompt brings it back.
StatusBar::StatusBar(QWidget* parent) : QStatusBar(parent) {
  setSizeGripEnabled(false);
  // Qt's own status tips would overwrite the pane; the frame feeds it prompts itself.
  setStyleSheet("QStatusBar::item { border: none; }");
}

bool StatusBar::SetIndicators(std::span<const res::StatusPane> panes) {
  for (const res::StatusPane& pane : panes) {
    const int id = pane.text;
    if (id == 0) {
      message_ = new QLabel(this);
      message_->setTextFormat(Qt::PlainText);
      message_->installEventFilter(this);
      addWidget(message_, 1);
      continue;
    }
    const std::optional<QString> text = FindString(id);
    // Panes added before the missing string stay, but the locks are not watched.
    if (!text) return false;
    auto* label = new QLabel(this);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setAlignment(Qt::AlignCenter);
    // Sized for the full text, because UpdateIndicators blanks the label while its lock is off and
    // the pane would otherwise shrink and shift its neighbours.
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(*text) + 8);
    addPermanentWidget(label);
    indicators_.push_back({id, pane.lock, *text, label});
  }
  // The panes follow the X server's notices of the locks, read once now.
  locks_ = WatchKeyLocks([this] { UpdateIndicators(); });
  UpdateIndicators();
  SetIdle();
  return true;
}

bool StatusBar::eventFilter(QObject* watched, QEvent* event) {
  // Without a tip_ function the event takes its usual course; with one, the text is asked for anew
  // each time it is shown.
  if (watched != message_ || event->type() != QEvent::ToolTip || !tip_)
    return QStatusBar::eventFilter(watched, event);
  QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), tip_(), message_);
  return true;
}

void StatusBar::SetMessageText(const QString& text) {
  resting_ = text;
  ShowPrompt(text);
}

void StatusBar::ShowPrompt(const QString& prompt) {
  if (message_) message_->setText(prompt);
}

void StatusBar::EndPrompt() { ShowPrompt(resting_); }

QString StatusBar::MessageText() const { return message_ ? message_->text() : QString(); }

void StatusBar::SetIdle() { SetMessageText(LoadString(res::kIdsIdle)); }

void StatusBar::UpdateIndicators() {
  const KeyLocks locks = ReadKeyLocks();
  for (Indicator& i : indicators_) {
    bool on = false;
    switch (i.lock) {
      // A pane tied to no lock stays blank.
      case res::KeyLock::None: break;
      case res::KeyLock::Caps: on = locks.caps; break;
      case res::KeyLock::Num: on = locks.num; break;
      case res::KeyLock::Scroll: on = locks.scroll; break;
      case res::KeyLock::Kana: on = locks.kana; break;
    }
    i.label->setText(on ? i.text : QString());
  }
}

// Empty for a lock that is off as well as for an unknown id.
QString StatusBar::IndicatorText(int id) const {
  for (const Indicator& i : indicators_)
    if (i.id == id) return i.label->text();
  return {};
}

}  // namespace platform
