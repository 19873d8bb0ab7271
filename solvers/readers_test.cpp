// SPDX-License-Identifier: GPL-3.0-or-later
// Value formats, the condition line and route files, read strictly. The fixed-column primitives
// they stand on are tested in formats/.
#include <gtest/gtest.h>

#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "solvers/condition_file.h"
#include "solvers/decimal.h"
#include "solvers/graph_file.h"
#include "solvers/input_error.h"
#include "solvers/route_file.h"
#include "solvers/test_support.h"
#include "solvers/text_file.h"

namespace kestrane::solver {
namespace {

// Checks the two results of one parse side by side: the double, and the count of thousandths when
// the text is exactly a whole number of them.
TEST(Decimal, ValuesReadLikeAtofWithExactThousandths) {
  struct Row {
    const char* text;
    double value;
    // Empty when the thousandths would not be exact, as for 0.1234, or do not fit, as for the
    // 21-digit number. Hexadecimal text gives a value but no thousandths, although 16 is whole.
    std::optional<std::int64_t> milli;
  };
  // Text without a number reads as 0 with 0 thousandths, as atof would have it. Reading stops at
  // the first character that cannot continue the number, so the e of 1.5e, having no digits after
  // it, is left over.
  const Row rows[] = {
      {"0.500", 0.5, 500},
      {"  1.5", 1.5, 1500},
      {"2", 2, 2000},
      {"1e3", 1000, 1000000},
      {"0.1234", 0.1234, {}},
      {"1.2300", 1.23, 1230},
      {"-0.001", -0.001, -1},
      {"abc", 0, 0},
      {"", 0, 0},
      {"0x10", 16, {}},
      {"1.5abc", 1.5, 1500},
      {"5.", 5, 5000},
      {".25", 0.25, 250},
      {"1e-3", 0.001, 1},
      {"1e-4", 0.0001, {}},
      {"1.5e", 1.5, 1500},
      {"123456789012345678901", 1.2345678901234568e20, {}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    const DecimalValue v = parseDecimal(r.text);
    // This comparison tolerates a few units in the last place. The next test demands the very same
    // double.
    EXPECT_DOUBLE_EQ(v.value, r.value);
    EXPECT_EQ(v.milli, r.milli);
  }
  EXPECT_TRUE(std::isinf(parseDecimal("inf").value));
  EXPECT_FALSE(parseDecimal("inf").milli);
  EXPECT_TRUE(std::isnan(parseDecimal(" nan").value));
}

TEST(Decimal, PlainDecimalsRoundToTheSameDoubleAsStrtod) {
  // Plain decimals take a path of their own: it must give strtod's double to the last bit, for
  // every length up to 18 significant digits, signs, a trailing CR and what follows the number.
  std::uint64_t state = 12345;
  // A linear congruential generator with a fixed start, so every run checks the same texts. The
  // draws are shifted right because the low bits of such a generator repeat after short periods.
  auto next = [&] { return state = state * 6364136223846793005ULL + 1442695040888963407ULL; };
  for (int i = 0; i < 20000; ++i) {
    const int digits = 1 + static_cast<int>(next() >> 60) % 18;
    // About a quarter of the texts get a minus sign, and about a quarter of the rest a plus sign.
    std::string text = (next() >> 62) == 0 ? "-" : (next() >> 62) == 0 ? "+" : "";
    std::string number;
    for (int d = 0; d < digits; ++d) number += static_cast<char>('0' + (next() >> 33) % 10);
    // Either end of the digits is a possible draw and means no point, so whole numbers are covered
    // too.
    const std::size_t point = (next() >> 33) % (number.size() + 1);
    if (point > 0 && point < number.size()) number.insert(point, ".");
    text += number;
    // The last two tails can look like part of the number: a lone e must be left over, and .5
    // continues 12 to 12.5 but ends 1.2 at its second point.
    static const char* const kTails[] = {"", "\r", " 7", "x", "e", ".5"};
    text += kTails[(next() >> 33) % 6];
    SCOPED_TRACE(text);
    const DecimalValue v = parseDecimal(text);
    EXPECT_EQ(v.value, std::strtod(text.c_str(), nullptr));
    // The exact decimal gives the same double back, as the link table derives it.
    if (v.exact) {
      EXPECT_EQ(doubleOf(*v.exact), v.value);
    }
  }
}

// An exact value is a whole mantissa and a power of ten, with trailing zeros moved into the
// exponent so that equal numbers compare equal however they were written.
TEST(Decimal, ExactValuesOfEveryShape) {
  struct Row {
    const char* text;
    std::optional<ShortDecimal> exact;
  };
  // 1500 becomes 15 with exponent 2, and 2.5e-300 becomes 25 with exponent -301. Zero has the
  // single form 0 and 0. The limit is 18 significant digits after stripping: ten to the 18th is
  // written with 19 digits but passes as 1 with exponent 18, while 1234567890123456789 has no
  // exact form.
  const Row rows[] = {
      {"0.123456", ShortDecimal{123456, -6}},
      {"1500", ShortDecimal{15, 2}},
      {"000.000", ShortDecimal{0, 0}},
      {"1.2300\r", ShortDecimal{123, -2}},
      {"-0.5", ShortDecimal{-5, -1}},
      {"2.5e-300", ShortDecimal{25, -301}},
      {"999999999999999999", ShortDecimal{999999999999999999, 0}},
      {"1000000000000000000", ShortDecimal{1, 18}},
      {"0.1234567890123456789", std::nullopt},
      {"1234567890123456789", std::nullopt},
      {"0x10", std::nullopt},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    EXPECT_EQ(parseDecimal(r.text).exact, r.exact);
  }
}

TEST(Decimal, Formats) {
  // The formatters append to a string they are given, so each lambda starts an empty one and
  // returns the text for comparison.
  auto milli = [](std::int64_t m) {
    std::string s;
    appendMilli(s, m);
    return s;
  };
  auto fixed = [](double v) {
    std::string s;
    appendFixed3(s, v);
    return s;
  };
  auto general = [](double v) {
    std::string s;
    appendGeneral6(s, v);
    return s;
  };
  // Takes the base-10 logarithm of the value, which stays small even where the value itself is too
  // large or too small for a double.
  auto fromLog = [](long double l) {
    std::string s;
    appendGeneral6FromLog10(s, l);
    return s;
  };
  EXPECT_EQ(milli(0), "0.000");
  // The whole part is 0 here and carries no sign, so the minus has to be written on its own
  // account.
  EXPECT_EQ(milli(-1), "-0.001");
  EXPECT_EQ(milli(-1234567), "-1234.567");
  EXPECT_EQ(fixed(1000.0 / 3), "333.333");
  EXPECT_EQ(fixed(2.0 / 999), "0.002");
  EXPECT_EQ(general(0.25), "0.25");
  EXPECT_EQ(general(1234567), "1.23457e+06");
  EXPECT_EQ(general(1e-5), "1e-05");
  EXPECT_EQ(general(2), "2");
  // Beyond a double's range the text keeps the "%.6g" shape.
  EXPECT_EQ(fromLog(400 + std::log10(2.5L)), "2.5e+400");
  EXPECT_EQ(fromLog(-400), "1e-400");
  EXPECT_EQ(fromLog(std::log10(1.5e300L)), general(1.5e300));
  // At six digits 9.999996 rounds up to 10.0000, so the carry must go into the exponent instead of
  // leaving a mantissa of 10.
  EXPECT_EQ(fromLog(std::log10(9.999996L)), "1e+01");
}

// "%.6g" takes a quick path for most values; it must give the library's exact conversion's text
// for every double: at the rounding boundaries (ties of the binary value included), at the powers
// of ten where the exponent and the shape change, and across the range of a double.
TEST(Decimal, General6IsTheExactConversion) {
  auto exact = [](double v) {
    char buf[64];
    return std::string(buf,
                       std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 6).ptr);
  };
  auto general = [](double v) {
    std::string s;
    appendGeneral6(s, v);
    return s;
  };
  std::vector<double> values = {0.0,
                                -0.0,
                                -1.5,
                                1.0,
                                0.5,
                                2.5,
                                1234565.0,
                                1234575.0,
                                999999.5,
                                999999.4999999999,
                                9999995.0,
                                99999.95,
                                0.0001,
                                0.00001,
                                0.000099999949,
                                0.0000999995,
                                123456.5,
                                1e6,
                                1e15,
                                1e22,
                                1e23,
                                1e-17,
                                1e-18,
                                1e300,
                                1e-300,
                                5e-324,
                                DBL_MIN,
                                DBL_MAX,
                                std::numeric_limits<double>::infinity()};
  for (int k = -25; k <= 25; ++k)
    for (const double m : {1.0, 9.999995, 9.99999, 9.999994999, 1.000005, 5.0})
      for (const double v : {m * std::pow(10.0, k)})
        values.insert(values.end(), {v, std::nextafter(v, 0.0), std::nextafter(v, 1e308)});
  std::uint64_t state = 20240601;
  auto next = [&state] {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return state >> 11;
  };
  for (int i = 0; i < 200000; ++i) {
    // Six or seven digits over a power of ten, with a 5 after them half the time (near a tie),
    // and any double of the range.
    const auto digits = static_cast<double>(next() % 9000000 + 1000000);
    const double tail = i % 2 ? 0.5 : 0.0;
    const double v = (digits + tail) * std::pow(10.0, static_cast<int>(next() % 50) - 30);
    values.insert(values.end(), {v, std::nextafter(v, 0.0), std::nextafter(v, 1e308)});
    values.push_back(std::ldexp(static_cast<double>(next()) / 9007199254740992.0,
                                static_cast<int>(next() % 200) - 100));
  }
  int wrong = 0;
  for (const double v : values)
    if (general(v) != exact(v) && ++wrong <= 10)
      ADD_FAILURE() << std::hexfloat << v << ": " << general(v) << " against " << exact(v);
}

// Each link as its line gives it: the value atof reads from column 15 (the sign of a zero too),
// its exact decimal and thousandths, and the line it stands on, blank lines counted.
TEST(LinkTable, RecordsAsTheTextGivesThem) {
  struct Row {
    Operator op;
    const char* value;
  };
  // The last three values lie at the edges of a signed 32-bit mantissa, and others have up to 18
  // digits or exponents near the ends of a double's range. The negative zero is there for its
  // sign.
  const Row rows[] = {
      {Operator::Plus, "0.500"},
      {Operator::Plus, "1e3"},
      {Operator::Plus, "-0.000000001"},
      {Operator::Plus, "-0.0000"},
      {Operator::Plus, " 12.5x"},
      {Operator::Times, "2.5e-300"},
      {Operator::Times, "1.7e308"},
      {Operator::Times, "0.999999999999999999"},
      {Operator::Times, "123456789012345678"},
      {Operator::Divide, "0.001"},
      {Operator::Plus, "2147483647"},
      {Operator::Plus, "2147483648"},
      {Operator::Plus, "-2147483648"},
  };
  for (const Row& r : rows)
    for (const char* before : {"", "\r\n", "\n \n"}) {
      SCOPED_TRACE(std::string(r.value) + ", after '" + before + "'");
      const std::string text = std::string(before) + "   1        2  " + r.value + "\r\n";
      const LinkTable links = parseGraph(text, "g.dat", 2, r.op);
      ASSERT_EQ(links.size(), 1u);
      const Link l = links[0];
      // The same text parsed on its own is the yardstick for the table's record.
      const DecimalValue v = parseDecimal(r.value);
      EXPECT_EQ(l.value, v.value);
      // Equality treats -0 and 0 as the same, so the sign needs its own check.
      EXPECT_EQ(std::signbit(l.value), std::signbit(v.value));
      EXPECT_EQ(l.milli, v.milli);
      EXPECT_EQ(l.exact, v.exact);
      EXPECT_EQ(l.line, *before == 0 ? 1 : *before == '\r' ? 2 : 3);
      // Turning the table into records and building a new table from them must lose nothing,
      // neither the sign of a zero nor the line number.
      const std::vector<Link> records = links.records();
      const Link again = LinkTable(records)[0];
      EXPECT_EQ(again.value, l.value);
      EXPECT_EQ(std::signbit(again.value), std::signbit(l.value));
      EXPECT_EQ(again.exact, l.exact);
      EXPECT_EQ(again.line, l.line);
    }
  // Values kept aside (long mantissas, large exponents) among the others, each found again.
  std::string text;
  std::vector<std::string> values;
  // All links start at node 1 and end at different nodes, so no pair is given twice.
  for (int v = 2; v <= 60; ++v) {
    // The test for 7 comes first, so 35 takes the long form. The long numbers need more than 32
    // bits, and -2147483649 is just one below the signed 32-bit range.
    values.push_back(v % 7 == 0   ? "123456789012." + std::to_string(v)
                     : v % 5 == 0 ? "-2147483649"
                                  : "0." + std::to_string(v));
    text += "   1  " + std::string(7 - std::to_string(v).size(), ' ') + std::to_string(v) + "  " +
            values.back() + "\r\n";
  }
  const LinkTable links = parseGraph(text, "g.dat", 60, Operator::Plus);
  ASSERT_EQ(links.size(), values.size());
  // Looks up by position, so a value kept aside but matched to the wrong link would be noticed.
  for (std::size_t i = 0; i < values.size(); ++i)
    EXPECT_EQ(links.exact(i), parseDecimal(values[i]).exact) << values[i];
}

// A graph file is read a block at a time; it must give what reading its whole text gives: lines
// across the blocks' edges, a line longer than a block, blank lines, both line ends, a last line
// without one, and a fault far into the file with the same lines named.
TEST(GraphFile, ReadInBlocksAsAWholeText) {
  std::string text;
  // With u below v no pair repeats. Nodes 1 to 3 supply 9998 + 9997 + 9996 = 29991 links and node
  // 4 the remaining 9.
  int count = 0;
  for (int u = 1; u <= 4 && count < 30000; ++u)
    for (int v = u + 1; v <= 9999 && count < 30000; ++v, ++count) {
      text += std::string(4 - std::to_string(u).size(), ' ') + std::to_string(u) + "  " +
              std::string(7 - std::to_string(v).size(), ' ') + std::to_string(v) + "  0." +
              std::to_string(count % 1000);
      if (count == 12345) text += std::string(300000, ' ');  // longer than a block
      text += count % 3 == 0 ? "\n" : "\r\n";
      // Happens for counts 0, 997 and so on up to 29910, which makes 31 blank lines.
      if (count % 997 == 0) text += "\r\n";
    }
  text += "   9       10  0.5";  // no line end
  test::ScratchDir dir;
  dir.write("big.dat", text);
  const LinkTable whole = parseGraph(text, "big.dat", 9999, Operator::Plus);
  const LinkTable blocks = readGraphFile(dir.path() / "big.dat", "big.dat", 9999, Operator::Plus);
  // The sizes must agree before the loop below indexes both tables with the same positions.
  ASSERT_EQ(blocks.size(), whole.size());
  ASSERT_EQ(blocks.size(), 30001u);
  for (std::size_t i = 0; i < whole.size(); ++i) {
    ASSERT_EQ(blocks.a(i), whole.a(i)) << i;
    ASSERT_EQ(blocks.b(i), whole.b(i)) << i;
    ASSERT_EQ(blocks.exact(i), whole.exact(i)) << i;
    ASSERT_EQ(blocks.line(i), whole.line(i)) << i;
  }
  EXPECT_EQ(whole.line(whole.size() - 1), 30001 + 31);  // 31 blank lines

  dir.write("again.dat", text + "\n   3      100  0.25\n   2       50  1\n");
  std::string fromText, fromFile;
  // If nothing is thrown, the string stays empty and the search for the message fails, so a missed
  // duplicate cannot pass unnoticed.
  try {
    parseGraph(text + "\n   3      100  0.25\n   2       50  1\n", "again.dat", 9999,
               Operator::Plus);
  } catch (const InputError& e) {
    fromText = e.what();
  }
  try {
    readGraphFile(dir.path() / "again.dat", "again.dat", 9999, Operator::Plus);
  } catch (const InputError& e) {
    fromFile = e.what();
  }
  EXPECT_NE(fromText.find("again.dat, line 30034: the link between nodes 2 and 50 is already given "
                          "on line "),
            std::string::npos)
      << fromText;
  EXPECT_EQ(fromFile, fromText);

  // Only a regular file is read, by either reader: a FIFO with no writer would keep the program
  // waiting.
  std::filesystem::create_directory(dir.path() / "folder.dat");
  // Wraps both readers in one signature, so the same two cases and messages apply to each.
  const std::pair<const char*, std::function<void(const std::string&)>> readers[] = {
      {"graph file",
       [&](const std::string& name) {
         readGraphFile(dir.path() / name, name, 9999, Operator::Plus);
       }},
      {"whole text", [&](const std::string& name) { readTextFile(dir.path() / name, name); }}};
  for (const auto& [reader, read] : readers)
    for (const auto& [name, says] :
         {std::pair<std::string, std::string>{"folder.dat",
                                              "folder.dat: cannot be read (Is a directory)"},
          {"fifo.dat", "fifo.dat: cannot be opened (not a regular file)"}}) {
      SCOPED_TRACE(std::string(reader) + ", " + name);
      std::optional<test::WatchedFifo> fifo;
      // The FIFO is made only for its own case, while the folder stays in place for both readers.
      if (name == "fifo.dat") fifo.emplace(dir.path() / name);
      try {
        read(name);
        // Reached only when the read returned normally, which is a failure in both cases.
        ADD_FAILURE() << name << " was read";
      } catch (const InputError& e) {
        EXPECT_EQ(std::string(e.what()), says);
      }
      // The watcher goes before its path is removed, and the name is then free for the next
      // reader. In the folder case there is no such file, and remove just returns false.
      fifo.reset();
      std::filesystem::remove(dir.path() / "fifo.dat");
    }
}

// Lines in the shape the programs write are read in one pass of their own; they must give what
// the general reading gives: the same link, or the same fault in the same words. A tab after the
// value (which atof passes over) sends a line to the general reading.
TEST(GraphFile, CommonLinesReadAsAnyOther) {
  struct Row {
    Operator op;
    const char* line;
    const char* fault;  // what the message says, or nothing when the link is taken
  };
  const Row rows[] = {
      {Operator::Plus, "   1        2  0.5", ""},
      {Operator::Plus, "   2        1  007.2500", ""},
      {Operator::Plus, "0001  0000002  0.000", ""},
      {Operator::Times, "   1        2  0", ""},
      {Operator::Times, "   1        2  123456789012345678", ""},
      {Operator::Times, "   1        2  1234567890123456789", "at most 18 significant digits"},
      {Operator::Times, "   1        2  0.1234567891", ""},
      {Operator::Plus, "   1        2  999999999999999", ""},
      {Operator::Plus, "   1        2  99999999999999.95", ""},
      {Operator::Plus, "   1        2  0.123456789", ""},
      {Operator::Plus, "   1        2  1.", ""},
      {Operator::Plus, " 1          2  0.5", ""},
      {Operator::Plus, "   1  2        0.5", ""},
      {Operator::Plus, "   1        2  0.5x", ""},
      {Operator::Plus, "   1        2  +0.5", ""},
      {Operator::Times, "   1        2  -0", ""},
      {Operator::Plus, "   1        2 0.5", ""},
      {Operator::Plus, "   0        2  0.5", "is not a node number of at least 1"},
      {Operator::Plus, "   1        0  0.5", "is not a node number of at least 1"},
      {Operator::Plus, "   1        4  0.5",
       "node 4 (node B, columns 6-12) is above the node count 3"},
      {Operator::Plus, "   4        1  0.5",
       "node 4 (node A, columns 0-3) is above the node count 3"},
      {Operator::Plus, "   2        2  0.5", "node 2 is linked to itself"},
      {Operator::Plus, "   1        2  0.1234567891", "has more than 9 decimals"},
      {Operator::Minus, "   1        2  1000000000000000", "is not below 10^15 in size"},
      {Operator::Plus, "   1        2  10000000000000000.5", "is not below 10^15 in size"},
      {Operator::Divide, "   1        2  0.000", "is not above 0"},
      {Operator::Times, "   1        2  -0.5", "is below 0"},
  };
  auto read = [](Operator op, const std::string& text) {
    try {
      const LinkTable links = parseGraph(text, "g.dat", 3, op);
      std::string out;
      for (const Link& l : links)
        out += std::to_string(l.a) + " " + std::to_string(l.b) + " " +
               std::to_string(l.exact->mantissa) + "e" + std::to_string(l.exact->exponent) +
               " line " + std::to_string(l.line) + (std::signbit(l.value) ? " -" : " +") + "; ";
      return out;
    } catch (const InputError& e) {
      std::string said = e.what();
      for (std::size_t at; (at = said.find("\\t")) != std::string::npos;) said.erase(at, 2);
      return "fault: " + said;
    }
  };
  for (const Row& r : rows)
    for (const char* end : {"\r\n", "\n"}) {
      const std::string line = r.line;
      SCOPED_TRACE(line + (end[0] == '\r' ? " CR LF" : " LF"));
      // The line among others, so that a fault names its line.
      const std::string before = "   1        3  0.25\n\n";
      const std::string after = "   2        3  0.75\r\n";
      const std::string common = read(r.op, before + line + end + after);
      const std::string general = read(r.op, before + line + "\t" + end + after);
      EXPECT_EQ(common, general);
      if (*r.fault) {
        EXPECT_NE(common.find("g.dat, line 3: "), std::string::npos) << common;
      }
      EXPECT_NE(common.find(*r.fault ? r.fault : "line 4 +; "), std::string::npos) << common;
    }
}

TEST(ConditionFile, ReadsTheFixedColumns) {
  // Reading does not weigh the counts against each other: 100 links among 3 nodes are accepted
  // here, and makeNetwork calls linkCountFault for that later.
  const Condition c = parseCondition("0003 0100 4 3 2");
  EXPECT_EQ(c.nodeCount, 3);
  EXPECT_EQ(c.linkCount, 100);
  EXPECT_EQ(c.problem.op, Operator::Divide);
  EXPECT_EQ(c.problem.range, Range::ZeroToInfinity);
  EXPECT_EQ(c.problem.objective, Objective::Minimise);
  // With several lines the last one counts, and its line number is kept so that later errors can
  // name it.
  const Condition last = parseCondition("0003 0002 1 1 2\r\n0010 0015 2 1 1\n");
  EXPECT_EQ(last.nodeCount, 10);
  EXPECT_EQ(last.problem.op, Operator::Times);
  EXPECT_EQ(last.line, 2);
}

TEST(RouteFile, VerdictIsTheWholeFirstLineOnly) {
  struct Row {
    const char* name;
    const char* text;
    // Empty when the first line is not exactly one of the verdicts.
    std::string_view verdict;
    std::size_t lines;
  };
  // Lines after False are still read as routes. A trailing blank or a later position turns the
  // word into an ordinary line, which is counted here without complaint.
  const Row rows[] = {
      {"tree", "   2        1  0.500\r\n   3        2  1.000\r\n", "", 2},
      {"False", "False\r\n   2        1  0.500\r\n", kFalseVerdict, 1},
      {"False and a blank is a route line", "False \r\n   2        1  0.500\r\n", "", 2},
      {"error", "node & path error\r\n", kErrorVerdict, 0},
      {"False later on is a route line", "   2        1  0.500\nFalse\n", "", 2},
      {"empty", "", "", 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const RouteFile file = parseRouteFile(r.text);
    EXPECT_EQ(file.verdict, r.verdict);
    EXPECT_EQ(file.lines.size(), r.lines);
  }
  // Each line keeps its own bytes, with the line end if it had one, so joining them gives the text
  // back unchanged.
  const RouteFile file = parseRouteFile("   2        1  0.500\n   3  2      1.000");
  EXPECT_EQ(file.lines[0].bytes, "   2        1  0.500\n");
  EXPECT_EQ(file.lines[1].nextHop, 3);
  EXPECT_EQ(file.lines[1].node, 2);
  EXPECT_EQ(file.lines[1].bytes, "   3  2      1.000");
}

}  // namespace
}  // namespace kestrane::solver
