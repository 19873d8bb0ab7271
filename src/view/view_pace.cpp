// SPDX-License-Identifier: GPL-3.0-or-later
// The pace of the animation, beside the send and stop commands: a pause that keeps the packets
// where they stand, single steps while paused, and the speed as the timer's period.
#include <cmath>

#include "view/tarvik_view.h"

namespace {

constexpr double kSpeeds[] = {0.25, 0.5, 1, 2, 4};

}  // namespace

void CTarvikView::Pause() {
  if (!IsTimerSet(kPacketTimer)) return;
  KillTimer(kPacketTimer);
  m_bPaused = true;
}

void CTarvikView::Resume() {
  if (!m_bPaused) return;
  m_bPaused = false;
  SetTimer(kPacketTimer, m_nPeriodMs);
}

void CTarvikView::StepOnce() {
  if (m_bPaused) AdvancePackets();
}

bool CTarvikView::SetSpeed(double factor) {
  for (double speed : kSpeeds)
    if (std::abs(speed - factor) < 1e-9) {
      m_nPeriodMs = static_cast<int>(std::lround(kPacketPeriodMs / speed));
      // A running timer takes the new period at once; the packets' step stays 12 pixels.
      if (IsTimerSet(kPacketTimer)) SetTimer(kPacketTimer, m_nPeriodMs);
      return true;
    }
  return false;
}
