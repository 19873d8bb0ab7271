// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/fixed_columns.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cstddef>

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
  if (len < width) out.append(width - len, ' ');
  out.append(digits, len);
}

// Writes n right-aligned so that its last digit lands just before `end`.
void PutDigits(char* end, unsigned n) {
  do {
    *--end = static_cast<char>('0' + n % 10);
    n /= 10;
  } while (n != 0);
}

}  // namespace

std::vector<TextLine> SplitLines(std::string_view text) {
  std::vector<TextLine> lines;
  LineReader reader(text);
  for (TextLine line; reader.Next(line);) lines.push_back(line);
  return lines;
}

std::string Mid(std::string_view line, int start, int count) {
  if (count <= 0) return {};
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
    value = value * 10 + (text[i] - '0');
    if (value > limit) value = limit;
  }
  return static_cast<int>(negative ? -value : value);
}

double AtoF(std::string_view text) {
  std::size_t i = SkipBlanks(text);
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  const std::string_view number = text.substr(i, DecimalPrefix(text.substr(i)));
  if (number.empty()) return 0.0;
  double value = 0.0;
  const auto result = std::from_chars(number.data(), number.data() + number.size(), value,
                                      std::chars_format::general);
  if (result.ec == std::errc::result_out_of_range) {
    value = Magnitude(number) > 0 ? DBL_MAX : 0.0;
  } else if (result.ec != std::errc()) {
    value = 0.0;
  }
  return negative ? -value : value;
}

float ToSingle(double value) {
  if (value > FLT_MAX) return FLT_MAX;
  if (value < -FLT_MAX) return -FLT_MAX;
  return static_cast<float>(value);
}

bool IsBlank(std::string_view text) { return std::all_of(text.begin(), text.end(), IsBlankChar); }

int LineLength(std::string_view line) {
  return line.size() > static_cast<std::size_t>(INT_MAX) ? INT_MAX : static_cast<int>(line.size());
}

void AppendLinkLine(std::string& out, int first, int second, std::string_view value) {
  if (first >= 0 && first <= 9999 && second >= 0 && second <= 9999999) {
    // One resize and plain stores: the generator and the route writer call this for every line,
    // and three appends cost more than the line itself.
    const std::size_t at = out.size();
    out.resize(at + kLinkValueStart + value.size() + 2);
    char* const head = out.data() + at;
    std::fill(head, head + kLinkValueStart, ' ');
    PutDigits(head + kLinkFirstNode.last() + 1, static_cast<unsigned>(first));
    PutDigits(head + kLinkSecondNode.last() + 1, static_cast<unsigned>(second));
    std::copy(value.begin(), value.end(), head + kLinkValueStart);
    head[kLinkValueStart + value.size()] = '\r';
    head[kLinkValueStart + value.size() + 1] = '\n';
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

}  // namespace formats
