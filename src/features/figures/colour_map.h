// SPDX-License-Identifier: GPL-3.0-or-later
// A perceptually uniform colour map for values: viridis, dark blue at the low end to yellow
// at the high end, legible in grey and to the common colour-vision deficiencies.
#pragma once

#include <QColor>

namespace figures {

// t from 0 to 1 (clamped); a value outside is the nearest end.
QColor Viridis(double t);

// Where value lies between low and high, from 0 to 1; the middle when they are equal.
double Position(double value, double low, double high);

}  // namespace figures
