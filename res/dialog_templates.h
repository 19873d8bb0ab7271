// The dialog templates, one table per dialog.
#pragma once

#include "res/resources.h"

namespace res {
// extern const DialogTemplate kDialogNNN; for each template file
}  // namespace res
