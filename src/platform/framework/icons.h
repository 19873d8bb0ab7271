// SPDX-License-Identifier: GPL-3.0-or-later
// Icon resources, each drawn at 32 x 32 and 16 x 16.
#pragma once

#include <QIcon>

namespace platform {

QIcon LoadIcon(int id);

}  // namespace platform
