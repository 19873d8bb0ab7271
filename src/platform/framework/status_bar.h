// SPDX-License-Identifier: GPL-3.0-or-later
// A status bar with the message pane on the left, taking the width the others leave, and
// indicator panes as wide as their texts, each showing its text while its lock is on.
#pragma once

#include <QStatusBar>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "res/resource_types.h"

#include "platform/os/key_locks.h"

class QLabel;

namespace platform {

class StatusBar : public QStatusBar {
 public:
  explicit StatusBar(QWidget* parent);
  // Panes from the indicator table, left to right. False when an indicator's text is missing
  // from the string table.
  bool SetIndicators(std::span<const res::StatusPane> panes);
  // A message the program puts in the pane: it stays, and comes back after menu prompts,
  // until the next message or the idle text replaces it.
  void SetMessageText(const QString& text);
  QString MessageText() const;
  // The prompt of a highlighted menu item, shown until the highlight ends.
  void ShowPrompt(const QString& prompt);
  // No menu item is highlighted any more: the last message, or the idle text.
  void EndPrompt();
  // The message pane's idle text, from now on the text to come back to.
  void SetIdle();
  // Reads the keyboard locks and updates the indicator panes.
  void UpdateIndicators();
  QString IndicatorText(int id) const;
  // The message pane's tooltip, asked for each time it shows (the current folder, say).
  void SetMessageToolTip(std::function<QString()> tip) { tip_ = std::move(tip); }
  QString MessageToolTip() const { return tip_ ? tip_() : QString(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Indicator {
    int id;
    res::KeyLock lock;
    QString text;
    QLabel* label;
  };
  QLabel* message_ = nullptr;
  QString resting_;
  std::vector<Indicator> indicators_;
  std::unique_ptr<KeyLockWatch> locks_;
  std::function<QString()> tip_;
};

}  // namespace platform
