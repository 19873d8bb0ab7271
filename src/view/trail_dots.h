// SPDX-License-Identifier: GPL-3.0-or-later
// The trail dots a run has left on the surface, per node, for the exports that draw them
// again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

// Where trail dots stand on the surface, per node, since the last erase: each node's dots
// sorted and apart. A tick adds a hundred that are mostly there already, so they are looked up
// in a hash table of their own first.
class TrailDots {
 public:
  explicit TrailDots(int nodes) : byNode_(static_cast<std::size_t>(nodes)) {}
  void Add(int node, int x, int y);
  void Clear();
  int Nodes() const { return static_cast<int>(byNode_.size()); }
  const std::vector<std::pair<int, int>>& Of(int node) const {
    return byNode_[static_cast<std::size_t>(node)];
  }

 private:
  bool Seen(std::uint64_t key) const;
  void Remember(std::uint64_t key);
  std::vector<std::vector<std::pair<int, int>>> byNode_;
  std::vector<std::uint64_t> seen_;  // open addressing; 0 is a free place
  std::size_t count_ = 0;
};
