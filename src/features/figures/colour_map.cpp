// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/figures/colour_map.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace figures {

namespace {

// Viridis at eleven evenly spaced points, as matplotlib publishes it; between two of them the
// colour is interpolated in RGB, which stays within a just-noticeable difference of the map.
constexpr std::array<QRgb, 11> kViridis = {
    0x440154, 0x482475, 0x414487, 0x355f8d, 0x2a788e, 0x21918c,
    0x22a884, 0x44bf70, 0x7ad151, 0xbddf26, 0xfde725,
};

int Mix(int a, int b, double f) { return static_cast<int>(std::lround(a + (b - a) * f)); }

}  // namespace

QColor Viridis(double t) {
  if (!std::isfinite(t)) t = 0;
  t = std::clamp(t, 0.0, 1.0) * static_cast<double>(kViridis.size() - 1);
  const auto i = std::min(static_cast<std::size_t>(t), kViridis.size() - 2);
  const double f = t - static_cast<double>(i);
  const QColor a(kViridis[i]), b(kViridis[i + 1]);
  return {Mix(a.red(), b.red(), f), Mix(a.green(), b.green(), f), Mix(a.blue(), b.blue(), f)};
}

double Position(double value, double low, double high) {
  if (!(high > low)) return 0.5;
  return std::clamp((value - low) / (high - low), 0.0, 1.0);
}

}  // namespace figures
