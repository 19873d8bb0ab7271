// SPDX-License-Identifier: GPL-3.0-or-later
// The pace of the animation, beside 送信 and 停止: a pause that keeps the packets where they
// stand, single steps while paused, and the speed as the period of timer 1. Send and stop keep
// their meaning: a send starts the packets at the chosen speed, a stop ends a pause.
#pragma once

#include <QJsonObject>

#include "view/view_hooks.h"

class CTarvikView;

namespace features {

class Pace : public ViewHooks {
 public:
  explicit Pace(CTarvikView& view);

  void Pause();
  void Resume();
  void StepOnce();
  // One of 0.25, 0.5, 1, 2 and 4; false for any other factor.
  bool SetSpeed(double factor);
  bool IsPaused() const { return paused_; }
  bool Running() const;
  int PeriodMs() const { return periodMs_; }

  // The dump's "animation".
  void Dump(QJsonObject& dump) const;

  void Placing() override { paused_ = false; }
  void Sent() override;
  void Stopped() override { paused_ = false; }
  void Ticked() override;
  std::vector<platform::ViewAction> Actions() override;

 private:
  // A running timer 1 at this pace's period.
  void KeepPeriod();

  CTarvikView& view_;
  bool paused_ = false;
  int periodMs_;
};

}  // namespace features
