// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog templates, one table per dialog.
#pragma once

#include "res/resources.h"

namespace res {
extern const DialogTemplate kDialog100;  // About box
extern const DialogTemplate kDialog131;  // solve status
extern const DialogTemplate kDialog132;  // search setup
extern const DialogTemplate kDialog133;  // target search
extern const DialogTemplate kDialog134;  // node information
}  // namespace res
