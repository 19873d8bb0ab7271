// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/fixed_columns.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "formats/digit_pairs.h"
#include "formats/layout.h"

namespace formats {

namespace {

bool IsBlankChar(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t SkipBlanks(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsBlankChar(text[i])) ++i;
  return i;
}

// Decimal exponent of the first significant digit of an unsigned decimal number, used to tell
// overflow from underflow when the conversion reports the value out of range.
long long Magnitude(std::string_view number) {
  // Examples: "123.4e5" has three integer digits, giving 5 + 3 - 1 = 7; "0.001" has two leading
  // fraction zeros, giving 0 - 2 - 1 = -3.
  long long intDigits = 0, leadingFractionZeros = 0, exponent = 0;
  bool seenSignificant = false, inFraction = false;
  std::size_t i = 0;
  for (; i < number.size(); ++i) {
    const char c = number[i];
    if (c == '.') {
      inFraction = true;
    } else if (IsDigit(c)) {
      if (c != '0') seenSignificant = true;
      if (!inFraction && seenSignificant) ++intDigits;
      if (inFraction && !seenSignificant) ++leadingFractionZeros;
    } else {
      break;  // 'e' or 'E'
    }
  }
  if (i < number.size()) {
    ++i;
    bool negative = false;
    if (i < number.size() && (number[i] == '+' || number[i] == '-')) negative = number[i++] == '-';
    for (; i < number.size() && IsDigit(number[i]); ++i) {
      // Once the exponent reaches a thousand million, further digits are read but dropped, so it
      // stays below 10^10 and cannot overflow, while its sign still decides the result.
      if (exponent < 1'000'000'000) exponent = exponent * 10 + (number[i] - '0');
    }
    if (negative) exponent = -exponent;
  }
  return intDigits > 0 ? exponent + intDigits - 1 : exponent - leadingFractionZeros - 1;
}

// Length of the longest prefix of `text` that is an unsigned decimal number.
std::size_t DecimalPrefix(std::string_view text) {
  std::size_t i = 0, digits = 0;
  while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  }
  if (digits == 0) return 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    // An exponent counts only if a digit follows; otherwise i stays before the 'e', so "1.5e+"
    // yields the prefix "1.5".
    if (j < text.size() && IsDigit(text[j])) {
      while (j < text.size() && IsDigit(text[j])) ++j;
      i = j;
    }
  }
  return i;
}

void AppendRightAligned(std::string& out, int n, std::size_t width) {
  char digits[12];
  const auto len =
      static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, n).ptr - digits);
  // The width is a minimum: a longer number is written whole, never cut.
  if (len < width) out.append(width - len, ' ');
  out.append(digits, len);
}

// Writes n right-aligned so that its last digit lands just before `end`.
void PutDigits(char* end, unsigned n) {
  for (; n >= 100; n /= 100) {
    end -= 2;
    std::copy_n(&kDigitPairs[2 * (n % 100)], 2, end);
  }
  if (n >= 10) {
    std::copy_n(&kDigitPairs[2 * n], 2, end - 2);
  } else {
    end[-1] = static_cast<char>('0' + n);
  }
}

}  // namespace

std::vector<TextLine> SplitLines(std::string_view text) {
  std::vector<TextLine> lines;
  LineReader reader(text);
  // The lines are views into `text`, so the caller's buffer must outlive the returned vector.
  for (TextLine line; reader.Next(line);) lines.push_back(line);
  return lines;
}

std::string Mid(std::string_view line, int start, int count) {
  if (count <= 0) return {};
  // The start is clamped before the cast, since a negative int would become a huge unsigned
  // column. The count is not shortened for it: start -3, count 2 on "abcdef" gives "ab".
  return std::string(
      Field(line, static_cast<std::size_t>(std::max(start, 0)), static_cast<std::size_t>(count)));
}

int AtoI(std::string_view text) {
  std::size_t i = SkipBlanks(text);
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  // Accumulate towards the sign's own limit so INT_MIN itself needs no special case.
  const long long limit = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
  long long value = 0;
  for (; i < text.size() && IsDigit(text[i]); ++i) {
    // The value never exceeds 2147483648 before this step, so ten times it plus 9 fits easily in
    // long long.
    value = value * 10 + (text[i] - '0');
    if (value > limit) value = limit;
  }
  return static_cast<int>(negative ? -value : value);
}

double AtoF(std::string_view text) {
  std::size_t i = SkipBlanks(text);
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  // Cutting the number out first keeps "inf" and "nan" away from from_chars, which would accept
  // them.
  const std::string_view number = text.substr(i, DecimalPrefix(text.substr(i)));
  if (number.empty()) return 0.0;
  double value = 0.0;
  const auto result = std::from_chars(number.data(), number.data() + number.size(), value,
                                      std::chars_format::general);
  // On a range error from_chars leaves `value` untouched and does not say which end was passed, so
  // the exponent decides.
  if (result.ec == std::errc::result_out_of_range) {
    value = Magnitude(number) > 0 ? DBL_MAX : 0.0;
  } else if (result.ec != std::errc()) {
    value = 0.0;
  }
  return negative ? -value : value;
}

float ToSingle(double value) {
  // Infinities saturate here too; a NaN fails both comparisons and is cast as it is.
  if (value > FLT_MAX) return FLT_MAX;
  if (value < -FLT_MAX) return -FLT_MAX;
  return static_cast<float>(value);
}

bool IsBlank(std::string_view text) { return std::all_of(text.begin(), text.end(), IsBlankChar); }

int LineLength(std::string_view line) {
  return line.size() > static_cast<std::size_t>(INT_MAX) ? INT_MAX : static_cast<int>(line.size());
}

namespace {

constexpr std::size_t kShortValue = 32;
constexpr std::size_t kShortLine = kLinkValueStart + kShortValue + 2;

// Whether the line's numbers fit their columns and its value is short: the common line, made by
// plain stores.
bool IsShortLine(int first, int second, std::string_view value) {
  return first >= 0 && first <= 9999 && second >= 0 && second <= 9999999 &&
         value.size() <= kShortValue;
}

// Copies at most kShortValue bytes by two overlapping blocks of a fixed size, where a call of
// memmove for a value of five bytes costs more than the line's digits.
char* CopyShort(const char* from, std::size_t n, char* to) {
  auto blocks = [&](auto block) {
    constexpr std::size_t k = sizeof block;
    std::memcpy(&block, from, k);
    decltype(block) last;
    std::memcpy(&last, from + n - k, k);
    std::memcpy(to, &block, k);
    std::memcpy(to + n - k, &last, k);
  };
  if (n >= 16) {
    blocks(std::array<char, 16>{});
  } else if (n >= 8) {
    blocks(std::uint64_t{});
  } else if (n >= 4) {
    blocks(std::uint32_t{});
  } else {
    for (std::size_t i = 0; i < n; ++i) to[i] = from[i];
  }
  return to + n;
}

// Writes a short line at `at`, which has room for kShortLine characters; returns its end.
char* PutShortLine(char* at, int first, int second, std::string_view value) {
  std::fill(at, at + kLinkValueStart, ' ');
  PutDigits(at + kLinkFirstNode.last() + 1, static_cast<unsigned>(first));
  PutDigits(at + kLinkSecondNode.last() + 1, static_cast<unsigned>(second));
  char* end = CopyShort(value.data(), value.size(), at + kLinkValueStart);
  *end++ = '\r';
  *end++ = '\n';
  return end;
}

}  // namespace

void AppendLinkLine(std::string& out, int first, int second, std::string_view value) {
  if (IsShortLine(first, second, value)) {
    // The line made on the stack and appended once: three appends (or a resize, which first
    // fills with zeros) cost more than the line itself.
    char line[kShortLine];
    out.append(line, PutShortLine(line, first, second, value));
    return;
  }
  // Wider numbers push the rest along, as printf does.
  AppendRightAligned(out, first, kLinkFirstNode.count);
  out += "  ";
  AppendRightAligned(out, second, kLinkSecondNode.count);
  out += "  ";
  out += value;
  out += "\r\n";
}

LinkLineWriter::LinkLineWriter(std::string& out, std::size_t expectedBytes)
    : out_(out), used_(out.size()) {
  out_.resize(used_ + std::max(expectedBytes, kShortLine));
}

LinkLineWriter::~LinkLineWriter() { out_.resize(used_); }

void LinkLineWriter::Add(int first, int second, std::string_view value) {
  if (!IsShortLine(first, second, value)) {
    out_.resize(used_);
    AppendLinkLine(out_, first, second, value);
    used_ = out_.size();
    out_.resize(used_ + kShortLine);
    return;
  }
  if (out_.size() - used_ < kShortLine) out_.resize(std::max(out_.size() * 2, used_ + kShortLine));
  used_ = static_cast<std::size_t>(PutShortLine(out_.data() + used_, first, second, value) -
                                   out_.data());
}

}  // namespace formats
