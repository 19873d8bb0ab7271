// SPDX-License-Identifier: GPL-3.0-or-later
// Builds the Qt widget of one template control: the kind of widget, its look and the styles
// that matter, wired to the dialog's click and scroll notifications.
#pragma once

#include <functional>

#include "platform/framework/control_state.h"
#include "platform/framework/dialog_units.h"
#include "res/resource_types.h"

class QButtonGroup;
class QWidget;

namespace platform {

struct ControlEvents {
  std::function<void(int id)> clicked;
  std::function<void(int id)> scrolled;
};

// `radios` is the button group of the radio group being built; a radio button starts one when
// it is null. `events` must outlive the widget.
QWidget* CreateControlWidget(const res::ControlTemplate& t, ControlState& state, QWidget* parent,
                             const BaseUnits& base, QButtonGroup*& radios,
                             const ControlEvents& events);

}  // namespace platform
