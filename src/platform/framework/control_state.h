// SPDX-License-Identifier: GPL-3.0-or-later
// What the platform keeps for each control of a built dialog.
#pragma once

#include "res/resource_types.h"

class QWidget;
class QButtonGroup;

namespace platform {

struct ControlState {
  const res::ControlTemplate* tmpl = nullptr;
  QWidget* widget = nullptr;
  int group = 0;  // index of the template group the control belongs to
  QButtonGroup* radios = nullptr;
  // Trackbar state, kept as a trackbar keeps it.
  int min = 0;
  int max = 100;
  int pos = 0;
  int page = 0;
  bool settingSlider = false;
  void MirrorSlider();
};

}  // namespace platform
