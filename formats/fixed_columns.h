// SPDX-License-Identifier: GPL-3.0-or-later
// The primitives every reader and writer of the experiment's files uses: lines split the same
// way, fields cut by column, the atoi/atof number rules (made safe), and the link line written.
// The front end reads leniently and the solvers strictly; both policies stand on these.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "formats/layout.h"

namespace formats {

// One line of a text without its line end; `ending` is "\r\n", "\n" or empty at the end of the
// text, so a line can be copied out byte for byte.
struct TextLine {
  std::string_view text;
  std::string_view ending;
};

// Reads lines one by one: splits at LF and drops one CR before it, so CR LF and LF files read the
// same. Text after the last line end is a line of its own; an empty text has no lines.
class LineReader {
 public:
  explicit LineReader(std::string_view text) : rest_(text) {}
  // Inline: the solvers read millions of lines with it.
  bool Next(TextLine& line) {
    if (rest_.empty()) return false;
    const std::size_t lf = rest_.find('\n');
    if (lf == std::string_view::npos) {
      line = {rest_, {}};
      rest_ = {};
      return true;
    }
    const std::size_t end = lf > 0 && rest_[lf - 1] == '\r' ? lf - 1 : lf;
    line = {rest_.substr(0, end), rest_.substr(end, lf + 1 - end)};
    rest_.remove_prefix(lf + 1);
    return true;
  }

 private:
  std::string_view rest_;
};

std::vector<TextLine> SplitLines(std::string_view text);

// The substring (start, count), cut at the end of the line; npos takes the rest of the line.
inline std::string_view Field(std::string_view line, std::size_t start,
                              std::size_t count = std::string_view::npos) {
  if (start >= line.size()) return {};
  return line.substr(start, count);
}

inline std::string_view Field(std::string_view line, Column column) {
  return Field(line, column.start, column.count);
}

// The `count` characters from `start`, for callers that count in int. A count that runs past the
// end of the line is cut at the end; a start past the end or a negative count gives an empty
// text; a negative start counts as 0.
std::string Mid(std::string_view line, int start, int count);

// atoi: leading blanks skipped, an optional sign, digits up to the first foreign character;
// no digits give 0. Values beyond int saturate at INT_MIN / INT_MAX instead of overflowing.
int AtoI(std::string_view text);

// atof for plain decimal numbers: leading blanks, an optional sign, digits with an optional
// fraction and an optional exponent, stopping at the first foreign character; no number gives
// 0. Deliberately not accepted, so they read as 0 like any other foreign text: "inf", "nan"
// and hexadecimal ("0x1p3"). The files only ever hold decimal digits, and the result is then
// always finite: values beyond double saturate at +/-DBL_MAX, values too small become 0.
// The decimal point is always '.', whatever locale the process runs in.
double AtoF(std::string_view text);

// A link's single-precision value, without the undefined narrowing of a double outside
// float's range: such values saturate at +/-FLT_MAX.
float ToSingle(double value);

// True when the text holds nothing but blanks.
bool IsBlank(std::string_view text);

// Length of the line as int column arithmetic uses it (e.g. "from 15, count length - 1");
// saturates for lines longer than int can count.
int LineLength(std::string_view line);

inline int FieldInt(std::string_view line, int start, int count) {
  return AtoI(Mid(line, start, count));
}

inline double FieldDouble(std::string_view line, int start, int count) {
  return AtoF(Mid(line, start, count));
}

// Appends one link line: "%4d  %7d  %s\r\n" (see layout.h).
void AppendLinkLine(std::string& out, int first, int second, std::string_view value);

// Writes link lines as AppendLinkLine does, straight into the end of the text, which it sizes
// ahead (by `expectedBytes`, then by doubling) and cuts to what was written when it goes: for the
// writers of whole files of lines, to whom appending line by line costs more than the lines.
// The text is not to be used otherwise while the writer lives.
class LinkLineWriter {
 public:
  LinkLineWriter(std::string& out, std::size_t expectedBytes);
  LinkLineWriter(const LinkLineWriter&) = delete;
  LinkLineWriter& operator=(const LinkLineWriter&) = delete;
  ~LinkLineWriter();
  void Add(int first, int second, std::string_view value);

 private:
  std::string& out_;
  std::size_t used_;
};

}  // namespace formats
