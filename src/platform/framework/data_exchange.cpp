// SPDX-License-Identifier: GPL-3.0-or-later
#include <QButtonGroup>

#include "platform/framework/control_state.h"
#include "platform/framework/dialog.h"

namespace platform {

// Moves values between a dialog's controls and the variables of a derived class, which calls these
// functions from DoDataExchange. m_bSaveAndValidate sets the direction: true reads the controls,
// false fills them. DDX_Control ignores it and binds a handle, an invalid one if the id is not
// found; the others then leave the variable untouched.
void DDX_Control(DataExchange& dx, int id, Control& control) {
  control = dx.DialogObject()->GetDlgItem(id);
}

void DDX_Text(DataExchange& dx, int id, QString& value) {
  Control c = dx.DialogObject()->GetDlgItem(id);
  if (!c.IsValid()) return;
  if (dx.m_bSaveAndValidate)
    value = c.GetWindowText();
  else
    c.SetWindowText(value);
}

void DDX_Radio(DataExchange& dx, int firstId, int& index) {
  std::vector<ControlState*> group = dx.DialogObject()->RadioGroup(firstId);
  if (group.empty()) return;
  if (dx.m_bSaveAndValidate) {
    // The index is a position within the group, not a control id, and stays -1 when no button is
    // checked.
    index = -1;
    for (size_t i = 0; i < group.size(); ++i)
      if (Control(group[i]).GetCheck()) index = static_cast<int>(i);
    return;
  }
  QButtonGroup* exclusive = group.front()->radios;
  // An exclusive QButtonGroup does not let its checked button be unchecked, so an index of -1
  // could not clear the group.
  if (exclusive) exclusive->setExclusive(false);
  for (size_t i = 0; i < group.size(); ++i)
    Control(group[i]).SetCheck(static_cast<int>(i) == index);
  if (exclusive) exclusive->setExclusive(true);
}

void DDX_Check(DataExchange& dx, int id, int& value) {
  Control c = dx.DialogObject()->GetDlgItem(id);
  if (!c.IsValid()) return;
  if (dx.m_bSaveAndValidate)
    value = c.GetCheck();
  else
    c.SetCheck(value);
}

}  // namespace platform
