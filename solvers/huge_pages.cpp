// SPDX-License-Identifier: GPL-3.0-or-later
#include "solvers/huge_pages.h"

#include <sys/mman.h>

#include <cstdint>

namespace kestrane::solver::detail {

void adviseHugePages(void* data, std::size_t bytes) {
#ifdef MADV_HUGEPAGE
  constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;
  if (bytes < kHugePage) return;
  // Only the whole huge pages inside the array: the advice must not reach memory it does not own.
  const auto start = (reinterpret_cast<std::uintptr_t>(data) + kHugePage - 1) & ~(kHugePage - 1);
  const auto end = (reinterpret_cast<std::uintptr_t>(data) + bytes) & ~(kHugePage - 1);
  if (end > start)
    ::madvise(reinterpret_cast<void*>(start), end - start,
              MADV_HUGEPAGE);  // a hint: errors ignored
#else
  (void)data;
  (void)bytes;
#endif
}

}  // namespace kestrane::solver::detail
