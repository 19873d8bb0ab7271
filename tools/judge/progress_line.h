// SPDX-License-Identifier: GPL-3.0-or-later
// One line of progress on standard error, redrawn in place at most ten times a second, and only
// when standard error is a terminal.
#pragma once

#include <chrono>
#include <cstddef>
#include <string>

namespace kestrane::judge {

class ProgressLine {
 public:
  explicit ProgressLine(bool wanted);
  ~ProgressLine();
  bool shown() const { return m_enabled; }
  // Redraws the line unless it was drawn less than 100 ms ago.
  void show(const std::string& text);
  void clear();

 private:
  bool m_enabled;
  std::chrono::steady_clock::time_point m_last{};
  bool m_drawn = false;
};

// "12 s" or "3:05" or "1:02:03".
std::string clockText(double seconds);

}  // namespace kestrane::judge
