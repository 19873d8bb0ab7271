// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_fields.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace kestrane::import {

namespace {

// The length of the UTF-8 sequence led by `lead` and the smallest and largest second byte it
// allows (which rules out overlong forms, surrogates and code points above U+10FFFF); 0 when
// `lead` starts none.
struct Sequence {
  int length;
  unsigned char low;
  unsigned char high;
};

// The test for 0xED must stand before the range 0xE1 to 0xEF, which contains it; after it, the
// surrogate ED A0 80 would pass. What falls through to length 0 is the continuation bytes 0x80 to
// 0xBF, 0xC0 and 0xC1, and 0xF5 upwards.
Sequence SequenceOf(unsigned char lead) {
  if (lead < 0x80) return {1, 0, 0};
  if (lead >= 0xC2 && lead <= 0xDF) return {2, 0x80, 0xBF};
  if (lead == 0xE0) return {3, 0xA0, 0xBF};
  if (lead == 0xED) return {3, 0x80, 0x9F};
  if (lead >= 0xE1 && lead <= 0xEF) return {3, 0x80, 0xBF};
  if (lead == 0xF0) return {4, 0x90, 0xBF};
  if (lead >= 0xF1 && lead <= 0xF3) return {4, 0x80, 0xBF};
  if (lead == 0xF4) return {4, 0x80, 0x8F};
  return {0, 0, 0};
}

}  // namespace

bool IsValidUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const Sequence s = SequenceOf(static_cast<unsigned char>(text[i]));
    // A sequence cut off by the end of the text is refused here, before the loop below would read
    // past it. The subtraction cannot wrap, as i is below the size.
    if (s.length == 0 || text.size() - i < static_cast<std::size_t>(s.length)) return false;
    for (int k = 1; k < s.length; ++k) {
      const auto c = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      // Only the second byte has bounds that depend on the lead: E0 80 80 fails at k = 1, because
      // 0x80 is below 0xA0.
      const unsigned char low = k == 1 ? s.low : 0x80, high = k == 1 ? s.high : 0xBF;
      if (c < low || c > high) return false;
    }
    i += static_cast<std::size_t>(s.length);
  }
  return true;
}

std::size_t Utf8SequenceLength(std::string_view text) {
  if (text.empty()) return 0;
  const auto length =
      static_cast<std::size_t>(SequenceOf(static_cast<unsigned char>(text[0])).length);
  // Just the first sequence is checked, so bad bytes further on do not matter: C3 A9 FF gives 2.
  return length > 0 && length <= text.size() && IsValidUtf8(text.substr(0, length)) ? length : 0;
}

// The result points into the caller's characters, which must outlive it.
std::string_view TrimBlanks(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

std::optional<double> ParseNumber(std::string_view text) {
  text = TrimBlanks(text);
  // from_chars takes a minus sign but no plus.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  double value = 0.0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // A number beyond a double is still a number (infinite, or next to 0), and strtod says which.
  if (error == std::errc::result_out_of_range && end == text.data() + text.size())
    return std::strtod(std::string(text).c_str(), nullptr);
  // from_chars stops at the first character it cannot use, so "12kg" yields 12 with `end` at the
  // k, and is refused for what is left over.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::string Quoted(std::string_view text) {
  constexpr std::size_t kShown = 40;
  std::string out = "\"";
  std::size_t shown = 0, i = 0;
  // `shown` grows by one for a whole multi-byte sequence and for an escaped byte alike, so 40
  // escaped bytes take 160 characters of output.
  for (; i < text.size() && shown < kShown; ++shown) {
    const auto c = static_cast<unsigned char>(text[i]);
    const std::size_t length = Utf8SequenceLength(text.substr(i));
    if (c >= 0x80 && length > 1) {
      out += text.substr(i, length);
      i += length;
    } else if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\') {
      out += static_cast<char>(c);
      ++i;
    } else {
      // An escape is four characters and the terminator. Skipping one byte only lets a valid
      // sequence after a bad byte still be shown as it is.
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned>(c));
      out += hex;
      ++i;
    }
  }
  // Bytes left over mean that the limit ended the loop, which the ellipsis after the closing quote
  // tells the reader.
  out += i < text.size() ? "\"…" : "\"";
  return out;
}

std::string Lowercase(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

}  // namespace kestrane::import
