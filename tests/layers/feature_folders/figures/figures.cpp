// SPDX-License-Identifier: GPL-3.0-or-later
// Shows the check refusing a figure that needs the exports.
#include "features/common/file_saving.h"
#include "features/exports/exports.h"
