// SPDX-License-Identifier: GPL-3.0-or-later
// The solver targets' input: condition.dat on the first line, the graph file after it, as one
// text so that the fuzzer varies both together.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace fuzz {

struct SolverInput {
  std::string_view condition;  // without its line end
  std::string_view graph;
};

inline SolverInput SplitSolverInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::size_t end = text.find('\n');
  if (end == std::string_view::npos) return {text, {}};
  std::string_view condition = text.substr(0, end);
  if (!condition.empty() && condition.back() == '\r') condition.remove_suffix(1);
  return {condition, text.substr(end + 1)};
}

}  // namespace fuzz
