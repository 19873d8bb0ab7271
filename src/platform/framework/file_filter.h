// SPDX-License-Identifier: GPL-3.0-or-later
// A file filter in the resources' form ("Data Files (*.dat)|*.dat|All Files (*.*)|*.*||") turned
// into Qt name filters. On Linux "*.*" would hide names without a dot, so the all-files pattern
// becomes "*".
#pragma once

#include <QString>
#include <QStringList>

namespace platform {

QStringList QtNameFilters(const QString& frameworkFilter);

}  // namespace platform
