// SPDX-License-Identifier: GPL-3.0-or-later
// One line of a trace: a flat JSON object whose values are null, true, false, whole numbers,
// strings or arrays of whole numbers (all a trace holds). Anything else is refused with a
// reason, never guessed at.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kestrane::solver {

struct TraceField {
  enum class Kind { Null, Bool, Number, String, Numbers } kind = Kind::Null;
  bool flag = false;
  std::int64_t number = 0;
  std::string text;
  std::vector<std::int64_t> numbers;
};

class TraceLine {
 public:
  // Parses the line; false with the reason when it is not such an object.
  bool parse(std::string_view line, std::string* reason);
  const TraceField* find(std::string_view name) const;

 private:
  std::vector<std::pair<std::string, TraceField>> m_fields;
};

}  // namespace kestrane::solver
