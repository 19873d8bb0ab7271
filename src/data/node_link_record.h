// SPDX-License-Identifier: GPL-3.0-or-later
// One record of the node information dialog's link table: a node's entries, each a destination
// and a QoS value, in the order the listing made them.
#pragma once

#include <array>

namespace data {

inline constexpr int kNodeLinkRecords = 100;
inline constexpr int kNodeLinkEntries = 100;

struct NodeLinks {
  int count = 0;                       // entries in use; the next one goes to index count
  int dest[kNodeLinkEntries] = {};     // destination node of each entry
  float value[kNodeLinkEntries] = {};  // QoS value of each entry; 0 is never listed
};

using NodeLinkTable = std::array<NodeLinks, kNodeLinkRecords>;

}  // namespace data
