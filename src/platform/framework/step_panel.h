// SPDX-License-Identifier: GPL-3.0-or-later
// A small panel over a corner of a window, for stepping through something one step at a time:
// 前へ, 次へ, 再生 and 一時停止, a speed slider and a line of text. Playing steps on a timer
// of its own until the owner says it is at the end; Escape in the panel asks to leave.
#pragma once

#include <QString>
#include <functional>
#include <memory>

class QWidget;

namespace platform {

struct StepPanelHandlers {
  std::function<void()> back;
  std::function<bool()> step;  // false at the end: playing stops
  std::function<void()> leave;
};

class StepPanel {
 public:
  // A child of `parent`, over its lower left corner; hidden until shown.
  StepPanel(QWidget* parent, StepPanelHandlers handlers);
  ~StepPanel();
  StepPanel(const StepPanel&) = delete;
  StepPanel& operator=(const StepPanel&) = delete;

  void Show();
  void Hide();
  bool IsVisible() const;
  void SetText(const QString& text);
  QString Text() const;
  void Play();
  void Pause();
  bool IsPlaying() const;
  // Steps a second, from 1 to 20.
  void SetSpeed(int stepsPerSecond);
  int Speed() const;
  // What a person's click on a button does: "back", "step", "play" or "pause".
  void Click(const QString& button);
  QWidget* Widget() const;

 private:
  class Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
