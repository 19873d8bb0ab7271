// SPDX-License-Identifier: GPL-3.0-or-later
// Marks in node numbers on the view's layer, for any feature that explains a part of the
// network: a path drawn through the nodes' icons, a ring round one node. A group is replaced or
// removed whole; nodes outside the laid-out ones are passed over.
#pragma once

#include <QColor>
#include <QString>
#include <vector>

class CTarvikView;

namespace features {

inline constexpr double kPathWidth = 7;  // window pixels, at every zoom
inline constexpr double kRingWidth = 3;
inline constexpr double kRingRadius = 11;

void HighlightPath(CTarvikView& view, const QString& group, const std::vector<int>& path,
                   const QColor& colour);
void HighlightNode(CTarvikView& view, const QString& group, int node, const QColor& colour);

}  // namespace features
