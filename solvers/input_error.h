// SPDX-License-Identifier: GPL-3.0-or-later
// A fault in an input file or argument, told in words: which file, which line, what is wrong.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace kestrane::solver {

// Text for a message with its control bytes written as \0, \t, \x1b and so on (and a backslash
// as \\), so that a NUL cannot cut the message short nor an escape sequence reach the terminal.
inline std::string escapedText(std::string_view text) {
  constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\\') {
      out += "\\\\";
    } else if (c == '\0') {
      out += "\\0";
    } else if (c == '\t') {
      out += "\\t";
    } else if (byte < 0x20 || byte == 0x7f) {
      out += "\\x";
      out += kHex[byte >> 4];
      out += kHex[byte & 0xf];
    } else {
      out += c;
    }
  }
  return out;
}

class InputError : public std::runtime_error {
 public:
  // line 0 means the fault concerns the file as a whole.
  InputError(const std::string& file, int line, const std::string& what)
      : std::runtime_error(escapedText(file) +
                           (line > 0 ? ", line " + std::to_string(line) : std::string()) + ": " +
                           what) {}
};

// A fault of the solver itself, found by a check that no input should fail (a predecessor cycle
// that is no improving cycle, say): reported as such, with exit status 2, never a hang.
class InternalError : public std::logic_error {
 public:
  explicit InternalError(const std::string& what) : std::logic_error("internal error: " + what) {}
};

// A field of the input as a message quotes it: in quotes, escaped, and cut after its first 40
// characters so that a huge field does not become a huge message.
inline std::string quotedField(std::string_view text) {
  constexpr std::size_t kShown = 40;
  std::string out = "'" + escapedText(text.substr(0, kShown));
  if (text.size() <= kShown) return out += "'";
  out += "...' (";
  out += std::to_string(text.size());
  return out += " characters)";
}

}  // namespace kestrane::solver
