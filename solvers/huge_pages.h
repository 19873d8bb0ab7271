// SPDX-License-Identifier: GPL-3.0-or-later
// Large arrays written and read in random order (the arcs, filled node by node from links in file
// order) spend much of their time on address translation with the system's small pages; backed
// by huge pages they do not. Only a hint: where the system has no transparent huge pages, or
// none to spare, nothing changes.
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
