// SPDX-License-Identifier: GPL-3.0-or-later
// Large arrays written and read in random order (the arcs, filled node by node from links in file
// order) spend much of their time on address translation with the system's small pages; backed
// by huge pages they do not. Only a hint: where the system has no transparent huge pages, or
// none to spare, nothing changes.
// Measured side by side (qos FILE, 9999 nodes, 12 to 14 repetitions in rotation, median ratio
// with over without): 0.98 at 5 x 10^5 links (arrays of 4 MB), 0.90-0.91 at 10^6, 0.81-0.86 at
// 3 x 10^6; so arrays from one huge page up take them (the 16-bit heads of 10^6 links, 4 MB, run
// faster so: 61.1 against 63.6 ms median under + at 10^6), smaller ones do not ask.
#pragma once

#include <cstddef>
#include <vector>

namespace kestrane::solver {

namespace detail {
void adviseHugePages(void* data, std::size_t bytes);
}

// Sizes the empty array `v` to `n` default values, asking for huge pages first when it is large.
template <class T>
void resizeOnHugePages(std::vector<T>& v, std::size_t n) {
  if (v.empty() && v.capacity() < n) {
    v.reserve(n);
    detail::adviseHugePages(v.data(), n * sizeof(T));
  }
  v.resize(n);
}

}  // namespace kestrane::solver
