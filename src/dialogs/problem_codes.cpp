// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/problem_codes.h"

#include <array>

namespace dialogs {
namespace {

template <std::size_t N>
int CodeAt(const std::array<int, N>& codes, int index) {
  return index >= 0 && index < static_cast<int>(N) ? codes[index] : 0;
}

}  // namespace

int OperatorCode(int index) { return CodeAt(std::array{1, 3, 2, 4}, index); }
int RangeCode(int index) { return CodeAt(std::array{1, 2, 3}, index); }
int ObjectiveCode(int index) { return CodeAt(std::array{1, 2}, index); }

}  // namespace dialogs
