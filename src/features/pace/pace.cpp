// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/pace/pace.h"

#include <cmath>

#include "features/common/action_rows.h"
#include "view/tarvik_view.h"

namespace features {

namespace {

// Holds, releases and re-times the view's packet timer. The menu rows, the script's verbs and the
// view's hooks all act on the same two fields, the pause flag and the period. Whether packets run
// is asked of the timer itself, so Running and IsPaused are not both true after a pause.
constexpr int kSpeedGroup = 1;

ActionRow<Pace> SpeedRow(const char* text, double factor) {
  return {.text = text,
          .run = [factor](Pace& p) { p.SetSpeed(factor); },
          .checked =
              [factor](Pace& p) {
                // Both this and SetSpeed round halves away from zero, so the period set by a row
                // is the one that checks it.
                return p.PeriodMs() == qRound(CTarvikView::kPacketPeriodMs / factor);
              },
          .group = kSpeedGroup};
}

const ActionRow<Pace> kActions[] = {
    {.text = "一時停止",
     .key = "Space",
     .run = [](Pace& p) { p.IsPaused() ? p.Resume() : p.Pause(); },
     .enabled = [](Pace& p) { return p.IsPaused() || p.Running(); },
     .label = [](Pace& p) { return p.IsPaused() ? "再開" : "一時停止"; }},
    {.text = "1 コマ進める", .run = &Pace::StepOnce, .enabled = &Pace::IsPaused},
    SpeedRow("速度 ×¼", 0.25),
    SpeedRow("速度 ×½", 0.5),
    SpeedRow("速度 ×1", 1),
    SpeedRow("速度 ×2", 2),
    SpeedRow("速度 ×4", 4),
};

// Each speed row's factor must stand here too: SetSpeed refuses any other, and the row drops that
// answer.
constexpr double kSpeeds[] = {0.25, 0.5, 1, 2, 4};

}  // namespace

Pace::Pace(CTarvikView& view) : view_(view), periodMs_(CTarvikView::kPacketPeriodMs) {}

bool Pace::Running() const { return view_.IsTimerSet(CTarvikView::kPacketTimer); }

void Pace::Pause() {
  // A pause with no timer would let Resume start packets after a stop.
  if (!Running()) return;
  view_.KillTimer(CTarvikView::kPacketTimer);
  paused_ = true;
}

void Pace::Resume() {
  if (!paused_) return;
  paused_ = false;
  // A speed chosen during the pause takes effect here.
  view_.SetTimer(CTarvikView::kPacketTimer, periodMs_);
}

void Pace::StepOnce() {
  if (paused_) view_.StepPackets();
}

bool Pace::SetSpeed(double factor) {
  for (double speed : kSpeeds)
    if (std::abs(speed - factor) < 1e-9) {
      periodMs_ = static_cast<int>(std::lround(CTarvikView::kPacketPeriodMs / speed));
      // A running timer takes the new period at once; the packets' step stays 12 pixels.
      KeepPeriod();
      return true;
    }
  return false;
}

void Pace::KeepPeriod() {
  if (Running()) view_.SetTimer(CTarvikView::kPacketTimer, periodMs_);
}

void Pace::Sent() {
  paused_ = false;
  if (periodMs_ != CTarvikView::kPacketPeriodMs) KeepPeriod();
}

void Pace::Ticked() {
  // Once the timer is gone, KeepPeriod does nothing, so a late tick does not restart it.
  if (periodMs_ != CTarvikView::kPacketPeriodMs) KeepPeriod();
}

std::vector<platform::ViewAction> Pace::Actions() { return BuildActions<Pace>(*this, kActions); }

void Pace::Dump(QJsonObject& dump) const {
  dump["animation"] =
      QJsonObject{{"running", Running()}, {"paused", paused_}, {"periodMs", periodMs_}};
}

}  // namespace features
