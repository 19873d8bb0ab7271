// SPDX-License-Identifier: GPL-3.0-or-later
// The report's detail follows the interface's language: every sentence the checker writes for
// these answers is said again in Japanese (or in the English of the window, with "→"), while the
// checker's own English stays what `qos --check` prints.
#include "check/fault_detail.h"

#include <gtest/gtest.h>

#include "platform/framework/translation.h"
#include "solvers/route_check.h"
#include "tests/japanese_text.h"

namespace {

namespace solver = kestrane::solver;

const char kCondition[] = "0003 0003 1 1 2";
const char kGraph[] = "   1        2  1.000\r\n   2        3  1.000\r\n   1        3  3.000\r\n";

// Answers of 1 - 2 - 3 (and a longer 1 - 3) that are wrong in one way each.
const char* const kWrongAnswers[] = {
    "   2        1  1.000\r\n   3        1  3.000\r\n",                          // not optimal
    "   2        1  1.500\r\n   3        2  2.500\r\n",                          // wrong values
    "   2        1  1.000\r\n   3        2  2.000\r\n   5        1  1.000\r\n",  // out of range
    "   2        1  1.000\r\n",                                                  // node 3 left out
    "   2        1  1.000\r\n   2        1  1.000\r\n   3        2  2.000\r\n",  // twice
    "   1        2  1.000\r\n   2        1  1.000\r\n   3        2  2.000\r\n",  // node 1's line
    "   2        3  2.000\r\n   3        2  2.000\r\n",                          // a round
    "False\r\n   2        1  1.000\r\n   3        2  2.000\r\n",                 // needless False
    "   2        1\r\n   3        2  2.000\r\n",                                 // no value
    "   2        1  abc\r\n   3        2  2.000\r\n",                            // not a number
    "node & path error\r\n",                                                     // for valid input
};

TEST(FaultDetail, EveryFindingOfTheCheckerIsSaidInTheInterfacesLanguage) {
  for (const char* route : kWrongAnswers) {
    SCOPED_TRACE(route);
    const solver::RouteCheck check = solver::checkRoutes({kCondition, kGraph, "graph.dat", route});
    ASSERT_FALSE(check.faults.empty());
    for (const solver::RouteFault& f : check.faults) {
      SCOPED_TRACE(f.detail);
      const QString text = check::FaultDetailText(f.detail);
      EXPECT_TRUE(HasJapanese(text)) << text.toStdString();
      EXPECT_FALSE(text.contains("->"));
    }
  }
}

TEST(FaultDetail, SentencesKeepTheirNumbersPathsAndQuotedFields) {
  const struct {
    const char* detail;
    const char* japanese;
    const char* english;
  } rows[] = {
      {"the arc 3 -> 18 gives node 18 the better value 4.256 over the path 1 -> 9 -> 3 -> 18",
       "経路 1 → 9 → 3 → 18（弧 3 → 18 を通る）ならノード 18 の値は 4.256 でよりよくなります",
       "the path 1 → 9 → 3 → 18 (through the arc 3 → 18) gives node 18 the better value 4.256"},
      {"no link joins node 17 and node 18", "ノード 17 とノード 18 を結ぶリンクはありません",
       "no link joins node 17 and node 18"},
      {"the predecessors run round 4 -> 18 -> 4 and never reach node 1",
       "先行ノードが 4 → 18 → 4 と循環し、ノード 1 に届きません",
       "the predecessors run round 4 → 18 → 4 and never reach node 1"},
      {"the line prints '%2x' for node 18, whose path from node 1 has the value 4.256",
       "行はノード 18 の値を '%2x' としていますが、ノード 1 からの経路の値は 4.256 です",
       "the line prints '%2x' for node 18, whose path from node 1 has the value 4.256"},
      {"no path from node 1 reaches node 5 under x maximised",
       "× の最大化 ではノード 1 からノード 5 に届く経路がありません",
       "no path from node 1 reaches node 5 (× maximised)"},
      {"a sentence the window does not know: 1 -> 2", "a sentence the window does not know: 1 → 2",
       "a sentence the window does not know: 1 → 2"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.detail);
    EXPECT_EQ(check::FaultDetailText(row.detail).toStdString(), row.japanese);
    ASSERT_TRUE(platform::InstallLanguage(platform::Language::English));
    EXPECT_EQ(check::FaultDetailText(row.detail).toStdString(), row.english);
    platform::InstallLanguage(platform::Language::Japanese);
  }
}

}  // namespace
