// SPDX-License-Identifier: GPL-3.0-or-later
// A handle to one control of a running dialog, found by id. Trackbars keep their own range
// and position as a trackbar does (a range may even be inverted); the Qt slider mirrors them.
#pragma once

#include <QString>

#include "res/resource_types.h"

class QWidget;

namespace platform {

struct ControlState;

class Control {
 public:
  Control() = default;
  explicit Control(ControlState* state) : state_(state) {}

  bool IsValid() const { return state_ != nullptr; }
  int Id() const;
  res::ControlKind Kind() const;
  QWidget* Widget() const;

  void EnableWindow(bool enable = true);
  bool IsWindowEnabled() const;
  // Texts use "\r\n" as the line end, as the program's strings do.
  void SetWindowText(const QString& text);
  QString GetWindowText() const;
  void SetCheck(int check);
  int GetCheck() const;

  // Trackbars
  void SetRangeMin(int min, bool redraw = false);
  void SetRangeMax(int max, bool redraw = false);
  void SetRange(int min, int max, bool redraw = false);
  void SetPageSize(int size);
  void SetPos(int pos);
  int GetPos() const;
  int GetRangeMin() const;
  int GetRangeMax() const;

 private:
  ControlState* state_ = nullptr;
};

// Member controls of a dialog class, bound by DDX_Control.
using SliderCtrl = Control;
using EditCtrl = Control;

}  // namespace platform
