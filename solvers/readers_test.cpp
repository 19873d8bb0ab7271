// Value formats, the condition line and route files, read strictly. The fixed-column primitives
// they stand on are tested in formats/.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "condition_file.h"
#include "decimal.h"
#include "route_file.h"

namespace kestrane::solver {
namespace {

TEST(Decimal, ValuesReadLikeAtofWithExactThousandths) {
  struct Row {
    const char* text;
    double value;
    std::optional<std::int64_t> milli;
  };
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
  auto next = [&] { return state = state * 6364136223846793005ULL + 1442695040888963407ULL; };
  for (int i = 0; i < 20000; ++i) {
    const int digits = 1 + static_cast<int>(next() >> 60) % 18;
    std::string text = (next() >> 62) == 0 ? "-" : (next() >> 62) == 0 ? "+" : "";
    std::string number;
    for (int d = 0; d < digits; ++d) number += static_cast<char>('0' + (next() >> 33) % 10);
    const std::size_t point = (next() >> 33) % (number.size() + 1);
    if (point > 0 && point < number.size()) number.insert(point, ".");
    text += number;
    static const char* const kTails[] = {"", "\r", " 7", "x", "e", ".5"};
    text += kTails[(next() >> 33) % 6];
    SCOPED_TRACE(text);
    EXPECT_EQ(parseDecimal(text).value, std::strtod(text.c_str(), nullptr));
  }
}

TEST(Decimal, Formats) {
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
  auto fromLog = [](long double l) {
    std::string s;
    appendGeneral6FromLog10(s, l);
    return s;
  };
  EXPECT_EQ(milli(0), "0.000");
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
  EXPECT_EQ(fromLog(std::log10(9.999996L)), "1e+01");
}

TEST(ConditionFile, ReadsTheFixedColumns) {
  const Condition c = parseCondition("0003 0100 4 3 2");
  EXPECT_EQ(c.nodeCount, 3);
  EXPECT_EQ(c.linkCount, 100);
  EXPECT_EQ(c.problem.op, Operator::Divide);
  EXPECT_EQ(c.problem.range, Range::ZeroToInfinity);
  EXPECT_EQ(c.problem.objective, Objective::Minimise);
  const Condition last = parseCondition("0003 0002 1 1 2\r\n0010 0015 2 1 1\n");
  EXPECT_EQ(last.nodeCount, 10);
  EXPECT_EQ(last.problem.op, Operator::Times);
  EXPECT_EQ(last.line, 2);
}

TEST(RouteFile, VerdictIsTheWholeFirstLineOnly) {
  struct Row {
    const char* name;
    const char* text;
    std::string_view verdict;
    std::size_t lines;
  };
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
  const RouteFile file = parseRouteFile("   2        1  0.500\n   3  2      1.000");
  EXPECT_EQ(file.lines[0].bytes, "   2        1  0.500\n");
  EXPECT_EQ(file.lines[1].nextHop, 3);
  EXPECT_EQ(file.lines[1].node, 2);
  EXPECT_EQ(file.lines[1].bytes, "   3  2      1.000");
}

}  // namespace
}  // namespace kestrane::solver
