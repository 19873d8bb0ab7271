// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/fixed_columns.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <clocale>
#include <string>
#include <vector>

namespace formats {
namespace {

// Table-driven checks of the column cutting, number reading, line splitting and link-line writing.
// Most tests loop over rows of input and expected result, and those whose rows have a name put it
// in a trace so that a failure tells which row broke. The link-line tests work in both directions:
// a written line is cut again by the reading functions, and the bulk writer must give the same
// bytes as single appends. The process locale is the one global setting changed here, and the test
// that changes it puts it back.
TEST(Mid, CutsAtTheLineEnd) {
  struct Row {
    const char* name;
    const char* line;
    int start, count;
    const char* expected;
  } rows[] = {
      {"inside", "abcdef", 0, 4, "abcd"},
      {"count past the end", "abcdef", 4, 10, "ef"},
      {"huge count", "abcdef", 1, INT_MAX, "bcdef"},
      {"start at the end", "abcdef", 6, 1, ""},
      {"start past the end", "abcdef", 7, 1, ""},
      {"huge start", "abcdef", INT_MAX, INT_MAX, ""},
      {"zero count", "abcdef", 2, 0, ""},
      {"negative count", "abcdef", 2, -1, ""},
      {"negative start counts as 0", "abcdef", -3, 2, "ab"},
      {"empty line", "", 0, 4, ""},
  };
  // Both clamps in Mid come before the cast to size_t. Without them a count of -1 would turn into
  // npos and give "cdef" for the row that expects nothing, and a start of -3 would lie far past
  // the end and give "" instead of "ab".
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Mid(row.line, row.start, row.count), row.expected);
  }
}

// The text is a std::string built with an explicit length where it holds a NUL, since a plain
// literal would end there and the row would no longer show that the NUL stops the digits.
// Saturation is applied after each digit: 2147483648 exceeds the positive limit and becomes
// INT_MAX, while after a minus sign the limit is 2147483648 itself, so INT_MIN is reached exactly.
TEST(AtoI, FollowsAtoiWithoutOverflow) {
  struct Row {
    const char* name;
    std::string text;
    int expected;
  } rows[] = {
      {"empty", "", 0},
      {"blanks only", "    ", 0},
      {"zero padded", "0010", 10},
      {"leading blanks", "   42", 42},
      {"tab and line-end blanks", "\t\r\n\v\f7", 7},
      {"blank before code digit", " 4", 4},
      {"plus sign", "+5", 5},
      {"minus sign", "-17", -17},
      {"sign alone", "-", 0},
      {"blank after sign", "- 5", 0},
      {"two signs", "--5", 0},
      {"stops at junk", "12abc", 12},
      {"stops at blank", "4 5", 4},
      {"stops at point", "1.9", 1},
      {"junk first", "abc12", 0},
      {"embedded NUL stops",
       std::string("3\0"
                   "9",
                   3),
       3},
      {"INT_MAX", "2147483647", INT_MAX},
      {"one past INT_MAX", "2147483648", INT_MAX},
      {"INT_MIN", "-2147483648", INT_MIN},
      {"one past INT_MIN", "-2147483649", INT_MIN},
      {"far too many digits", "99999999999999999999999999", INT_MAX},
      {"far too many negative", "-99999999999999999999999999", INT_MIN},
      {"leading zeros before big", "000000000000000000002147483647", INT_MAX},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(AtoI(row.text), row.expected);
  }
}

// The out-of-range rows depend on Magnitude to choose between DBL_MAX and 0. 400 nines have 400
// integer digits, so the magnitude is 399 and the value saturates; "0.", 400 zeros and a 1 give
// -401, so it becomes 0.
TEST(AtoF, FollowsAtofForDecimalsAndStaysFinite) {
  struct Row {
    const char* name;
    std::string text;
    double expected;
  } rows[] = {
      {"empty", "", 0.0},
      {"blanks only", "   ", 0.0},
      {"plain", "0.5", 0.5},
      {"leading blanks", "  \t1.25", 1.25},
      {"integer", "7", 7.0},
      {"no integer part", ".5", 0.5},
      {"no fraction digits", "5.", 5.0},
      {"point alone", ".", 0.0},
      {"signed", "-2.25", -2.25},
      {"plus and point", "+.5", 0.5},
      {"stops at junk", "3.5abc", 3.5},
      {"stops at blank", "12 34", 12.0},
      {"comma is foreign", "1,5", 1.0},
      {"exponent", "1.5e2", 150.0},
      {"capital exponent with sign", "25E-1", 2.5},
      {"dangling exponent", "1.5e", 1.5},
      {"exponent sign without digits", "1.5e+", 1.5},
      {"inf is foreign", "inf", 0.0},
      {"infinity is foreign", "-infinity", 0.0},
      {"nan is foreign", "nan", 0.0},
      {"hex stops at x", "0x10", 0.0},
      {"hex float stops at x", "0x1p3", 0.0},
      {"overflow", "1e999", DBL_MAX},
      {"negative overflow", "-1e999", -DBL_MAX},
      {"overflow by digits", std::string(400, '9'), DBL_MAX},
      {"huge exponent", "1e99999999999999999999", DBL_MAX},
      {"underflow", "1e-999", 0.0},
      {"underflow by fraction zeros", "0." + std::string(400, '0') + "1", 0.0},
      {"zero with huge exponent", "0e99999999999", 0.0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Compared exactly, without a tolerance; a negative zero would also pass as 0.0.
    EXPECT_EQ(AtoF(row.text), row.expected);
  }
}

// The process may run in a locale whose decimal point is a comma (Qt sets the user's locale at
// start-up); the files always use '.'.
TEST(AtoF, IgnoresTheProcessLocale) {
  // A null locale only queries. The name is copied because a later setlocale call may overwrite
  // the string it returned.
  const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
  // scripts/install-deps generates this locale: without it the test would prove nothing.
  ASSERT_NE(std::setlocale(LC_NUMERIC, "de_DE.UTF-8"), nullptr)
      << "no locale with a decimal comma: run scripts/install-deps";
  // Makes sure the comma is really in force, as the value below would be right under any locale
  // with a point.
  ASSERT_EQ(std::localeconv()->decimal_point[0], ',');
  // A conversion that followed the locale would stop at the point and give 2.
  const double value = AtoF("2.5");
  std::setlocale(LC_NUMERIC, saved.c_str());
  EXPECT_EQ(value, 2.5);
}

TEST(ToSingle, NarrowsAndSaturates) {
  EXPECT_EQ(ToSingle(0.5), 0.5f);
  EXPECT_EQ(ToSingle(100.7), 100.7f);
  // DBL_MAX is what AtoF returns on overflow, so this is the value an oversized number in a file
  // arrives with.
  EXPECT_EQ(ToSingle(DBL_MAX), FLT_MAX);
  EXPECT_EQ(ToSingle(-DBL_MAX), -FLT_MAX);
}

TEST(Field, CutsThenConverts) {
  const std::string line = "0012  0000034  7.5";
  EXPECT_EQ(FieldInt(line, 0, 4), 12);
  EXPECT_EQ(FieldInt(line, 6, 7), 34);
  // The line has 18 characters, so this asks for 17 from column 15; the cut at the line end leaves
  // "7.5".
  EXPECT_EQ(FieldDouble(line, 15, LineLength(line) - 1), 7.5);
  // Column 40 is past the end: the field is empty and reads as 0.
  EXPECT_EQ(FieldInt(line, 40, 4), 0);
}

TEST(AtoI, IntegersReadLikeAtoi) {
  struct Row {
    const char* text;
    int value;
  };
  const Row rows[] = {{"", 0},
                      {"   7", 7},
                      {"+7", 7},
                      {"-3", -3},
                      {"12ab", 12},
                      {"ab", 0},
                      {" 1 2", 1},
                      {"\t5", 5},
                      {"99999999999", INT_MAX},
                      {"-99999999999", INT_MIN}};
  // These rows have no names, so the message quotes the text, which keeps its blanks visible.
  for (const Row& r : rows) EXPECT_EQ(AtoI(r.text), r.value) << "'" << r.text << "'";
}

TEST(SplitLines, LinesSplitAtCrLfAndLf) {
  struct Row {
    const char* name;
    std::string_view text;
    std::vector<std::string> lines;
    std::vector<std::string> endings;
  };
  const Row rows[] = {
      {"mixed ends", "a\r\nb\nc", {"a", "b", "c"}, {"\r\n", "\n", ""}},
      {"final line end", "a\r\n", {"a"}, {"\r\n"}},
      {"empty file", "", {}, {}},
      {"one empty line", "\r\n", {""}, {"\r\n"}},
      {"blank line at the end", "a\r\n\r\n", {"a", ""}, {"\r\n", "\r\n"}},
      {"lone CR stays in the line", "a\rb\n", {"a\rb"}, {"\n"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const auto lines = SplitLines(r.text);
    // Fatal on a mismatch, because the loop below indexes the expected vectors by the actual
    // number of lines. Each row needs as many endings as lines.
    ASSERT_EQ(lines.size(), r.lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
      EXPECT_EQ(lines[i].text, r.lines[i]);
      EXPECT_EQ(lines[i].ending, r.endings[i]);
    }
  }
  // A start past the end has to be caught before substr, which would throw for it.
  EXPECT_EQ(Field("abc", 5, 2), "");
  EXPECT_EQ(Field("abcdef", 2, 2), "cd");
  EXPECT_EQ(Field("abc", 1, 9), "bc");
}

// What the solvers write, the front end's columns read back.
TEST(AppendLinkLine, WritesTheColumnsTheReadersCut) {
  struct Row {
    const char* name;
    int first, second;
    const char* value;
    const char* line;
  } rows[] = {
      {"small numbers", 1, 2, "0.5", "   1        2  0.5\r\n"},
      {"widest that fit", 9999, 9999999, "7", "9999  9999999  7\r\n"},
      {"zero", 0, 0, "", "   0        0  \r\n"},
      {"wider numbers push the rest along", 12345, 3, "1", "12345        3  1\r\n"},
      {"negative", -1, 2, "1", "  -1        2  1\r\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The leading "x" shows that the line is added after existing text and does not replace it.
    std::string out = "x";
    AppendLinkLine(out, row.first, row.second, row.value);
    EXPECT_EQ(out, std::string("x") + row.line);
    const std::string_view line = std::string_view(out).substr(1);
    // Only numbers that fit their columns can be read back: 12345 would be cut to 1234, and the
    // second number would be shifted out of its column.
    if (row.first >= 0 && row.first <= 9999) {
      EXPECT_EQ(FieldInt(line, 0, 4), row.first);
      EXPECT_EQ(FieldInt(line, 6, 7), row.second);
    }
  }
}

// The writer of whole files of lines gives the same bytes as line-by-line appends, past the room
// it was told to expect, for the short lines it writes itself and for the others it hands on.
TEST(LinkLineWriter, WritesWhatAppendLinkLineWrites) {
  // Longer than the 32 characters a short line may hold, so Add hands this line on to
  // AppendLinkLine.
  const std::string longValue(40, '7');
  struct Line {
    int first, second;
    std::string value;
  };
  // The value lengths reach each branch of CopyShort: up to 3 bytes go one by one, 7 bytes as two
  // blocks of 4 that overlap in one byte, 15 as two of 8, and 16 and 32 as blocks of 16. At 33 the
  // line is no longer short.
  const std::vector<Line> lines = {{1, 2, "0.5"},
                                   {9999, 9999999, "7"},
                                   {0, 0, ""},
                                   {12345, 3, "1"},
                                   {-1, 2, "1"},
                                   {3, 4, longValue},
                                   {10, 100, "1.5e+06"},
                                   {7, 8, "-0.001"},
                                   // values of every length a block copy treats apart
                                   {5, 6, "1000.000"},
                                   {5, 6, "123456789012345"},
                                   {5, 6, "1234567890123456"},
                                   {5, 6, std::string(32, '9')},
                                   {5, 6, std::string(33, '8')}};
  // With 0 the writer starts with room for a single short line and must grow early. With 1000 the
  // first lines fit, until the fourth one is handed on and the spare room is cut away.
  for (const std::size_t expected : {std::size_t{0}, std::size_t{1000}}) {
    SCOPED_TRACE(expected);
    // The text is not empty at the start, so the writer must begin after these 7 bytes and keep
    // them.
    std::string written = "False\r\n", appended = written;
    {
      // The inner block matters: until the destructor cuts the text to what was written, it still
      // ends in unused room and would not compare equal.
      LinkLineWriter writer(written, expected);
      // Adding the round moves lines between the two paths: 9999 becomes too wide from round 1 on,
      // and -1 becomes 0 and so turns into a short line.
      for (int round = 0; round < 20; ++round)
        for (const Line& l : lines) writer.Add(l.first + round, l.second, l.value);
    }
    for (int round = 0; round < 20; ++round)
      for (const Line& l : lines) AppendLinkLine(appended, l.first + round, l.second, l.value);
    EXPECT_EQ(written, appended);
  }
}

// An empty text counts as blank, since no character in it fails the test.
TEST(IsBlank, OnlyBlanks) {
  EXPECT_TRUE(IsBlank(""));
  EXPECT_TRUE(IsBlank(" \t\r\v\f"));
  EXPECT_FALSE(IsBlank("  0 "));
}

}  // namespace
}  // namespace formats
