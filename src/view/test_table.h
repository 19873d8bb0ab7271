// SPDX-License-Identifier: GPL-3.0-or-later
// Test support: a node table of a test's own, all zero, apart from any application context's.
#pragma once

#include <memory>

#include "view/node_table.h"

namespace view_testing {

struct Table {
  std::unique_ptr<NodeRecord[]> records = std::make_unique<NodeRecord[]>(kNodeTableSize);
  NodeTable span() { return NodeTable(records.get(), kNodeTableSize); }
  NodeRecord& operator[](int n) { return records[n]; }
};

}  // namespace view_testing
