// SPDX-License-Identifier: GPL-3.0-or-later
// The judge's parts on their own: the problems it makes, how it reads an answer, its JSON, its
// command line.
#include <gtest/gtest.h>

#include <set>

#include "families.h"
#include "formats/fixed_columns.h"
#include "json.h"
#include "settings.h"
#include "shell_words.h"
#include "verdict.h"

namespace kestrane::judge {
namespace {

// Draws 3000 problems of 2 to 30 nodes from all the classes, checks each against the limits of the
// file format, and at the end that every family and every class has come up.
TEST(JudgeProblems, EveryProblemIsOneTheFrontEndCouldPose) {
  ProblemSpace space{99, {}, 2, 30};
  for (const Problem& p : everyClass()) space.classes.push_back(p);
  std::set<std::string> families, classes;
  for (std::size_t i = 0; i < 3000; ++i) {
    const GeneratedProblem g = generateProblem(space, i);
    const Network& net = g.network;
    SCOPED_TRACE("problem " + std::to_string(i) + " " + g.className + " " + g.family);
    families.insert(g.family);
    classes.insert(g.className);
    EXPECT_EQ(className(net.problem), g.className);
    // The range the front end derives from the values is the class's own.
    ASSERT_FALSE(net.links.empty());
    EXPECT_EQ(derivedRange(net.links), net.problem.range);
    // The node count is the largest node number, and the counts fit the four digits.
    int largest = 1;
    // Finds the largest node number in use and checks on the way that numbers start at 1 and that
    // no link joins a node to itself.
    for (const Link& l : net.links) {
      largest = std::max({largest, l.a, l.b});
      EXPECT_GE(std::min(l.a, l.b), 1);
      EXPECT_NE(l.a, l.b);
    }
    EXPECT_EQ(largest, net.nodeCount);
    EXPECT_LE(net.links.size(), 9999u);
    EXPECT_GE(g.target, 1);
    EXPECT_LE(g.target, net.nodeCount);
  }
  // The local set hides the function of the same name, hence the qualified call. A family that
  // 3000 draws never reach fails here.
  EXPECT_EQ(families.size(), judge::families().size());
  EXPECT_EQ(classes.size(), 24u);
}

TEST(JudgeProblems, AProblemDependsOnTheSeedAndItsIndexAlone) {
  ProblemSpace space{5, {*classNamed("times-max-0-inf")}, 2, 40};
  const std::string again = graphText(generateProblem(space, 321).network);
  // The results are thrown away: making 321 other problems first shows that no state is carried
  // from one call to the next.
  for (std::size_t i = 0; i < 321; ++i) generateProblem(space, i);
  EXPECT_EQ(graphText(generateProblem(space, 321).network), again);
  // Without this check, a generator that ignores the seed would pass the test.
  space.seed = 6;
  EXPECT_NE(graphText(generateProblem(space, 321).network), again);
}

TEST(JudgeProblems, FamiliesTooLargeForTheSizesAreLeftOut) {
  ProblemSpace space{1, {*classNamed("plus-min-0-1")}, 2, 3};
  // With at most 3 nodes the family "unreachable" must not be drawn, and the others must keep to
  // the limit.
  for (std::size_t i = 0; i < 200; ++i) {
    const GeneratedProblem g = generateProblem(space, i);
    EXPECT_LE(g.network.nodeCount, 3) << g.family;
    EXPECT_NE(g.family, "unreachable");
  }
}

TEST(JudgeProblems, ConditionLineAsTheFrontEndWritesIt) {
  Network net{*classNamed("divide-min-0-inf"), 12, {{1, 2, "0.5"}, {2, 12, "3"}}};
  // The node and link counts are filled up with zeros to four digits: 12 nodes and 2 links give
  // "0012 0002".
  EXPECT_EQ(conditionText(net), "0012 0002 4 3 2");
  // The first node is right-aligned in 4 columns and the second in 9, then come two spaces and the
  // value as it was given. Lines end in CR LF.
  EXPECT_EQ(graphText(net), "   1        2  0.5\r\n   2       12  3\r\n");
}

// The path is found from the target back to node 1 and given in the order from node 1. For target
// 3 in `tree`, the line of 3 names 2 and the line of 2 names 1, so both lines come out, that of 2
// first.
TEST(JudgeVerdict, ThePathOfACorrectRouteFile) {
  const std::string tree = "   2        1  0.5\r\n   3        2  0.25\r\n   4        1  0.9";
  // Nodes 2 and 3 name each other, so going back from either does not arrive at node 1, and the
  // expected path is empty.
  const std::string cycle = "False\r\n   2        3  2\r\n   3        2  0.8\r\n";
  struct Case {
    std::string route;
    int target;
    std::string path;
  } cases[] = {
      {tree, 3, "   2        1  0.5\r\n   3        2  0.25\r\n"},
      {tree, 4, "   4        1  0.9\r\n"},  // the last line had no line end
      {tree, 1, ""},
      {tree, 5, ""},  // not reached
      {cycle, 2, ""},
      {"False\n   2        1  0.5\n", 2, "   2        1  0.5\n"},  // LF kept byte for byte
      {"node & path error\r\n", 2, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(expectedPath(c.route, c.target), c.path) << c.route;
}

// This is about form, not about right answers: an empty file passes, and so does 2.5e+400, which
// is too large for a double. The word "inf", an empty line, a missing column and control
// characters do not pass.
TEST(JudgeVerdict, WhatIsNoRouteFile) {
  struct Case {
    std::string route;
    bool malformed;
  } cases[] = {
      {"   2        1  0.500\r\n   3        2  0.250\r\n", false},
      {"False\r\n   2        1  1.25\r\n", false},
      {"node & path error\r\n", false},
      {"", false},
      {"   2        1  2.5e+400\r\n", false},
      {"   2        1  inf\r\n", true},
      {"   2        1  0.5\r\n\r\n", true},
      {"   x        1  0.5\r\n", true},
      {"   2           0.5\r\n", true},
      {std::string("   2        1  0.5\0\r\n", 21), true},
      {"   2        1  0.5\x1b[2J\r\n", true},
      {"False\r\nnode & path error\r\n", true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(malformedReason(c.route).has_value(), c.malformed) << c.route;
}

// Each text is quoted, parsed and compared. The one with a NUL inside needs its length of 8, since
// the constructor would otherwise stop at the NUL.
TEST(JudgeJson, TextsGoThereAndBack) {
  const std::string texts[] = {
      "plain",    "quote \" and \\ back",     "line\r\nend\ttab", "\x01\x1f",
      "送信 ﾃｽﾄ", std::string("nul\0byte", 8)};
  for (const std::string& t : texts) {
    std::string error;
    const auto v = parseJson("{\"k\": " + jsonQuoted(t) + "}", &error);
    ASSERT_TRUE(v) << error;
    EXPECT_EQ(v->textOr("k"), t);
  }
  EXPECT_EQ(jsonQuoted("\xff"), "\"\xef\xbf\xbd\"");  // no UTF-8: the replacement character
  EXPECT_EQ(jsonNumber(3), "3");
  EXPECT_EQ(jsonNumber(0.25), "0.25");
}

TEST(JudgeJson, BrokenJsonSaysWhere) {
  for (const char* bad :
       {"{", "{\"a\" 1}", "[1,]", "{\"a\": tru}", "\"open", "{} x", "[\"\\q\"]"}) {
    std::string error;
    EXPECT_FALSE(parseJson(bad, &error)) << bad;
    EXPECT_NE(error.find("line 1"), std::string::npos) << bad;
  }
  // The brackets match, but 100 levels are refused: the parser limits the depth. It also accepts a
  // null pointer for the error.
  std::string deep(100, '[');
  EXPECT_FALSE(parseJson(deep + std::string(100, ']'), nullptr));
}

// The first word that is no option is the solver. After it, "-v" goes to the solver, while the
// judge's own options are still taken out; after "--" even "--problems" is the solver's.
TEST(JudgeCommandLine, OptionsAndTheSolversArguments) {
  const JudgeSettings s = parseArguments({"--problems", "20", "python3", "/x/my.py", "-v",
                                          "--seed=7", "--jobs", "3", "--", "--problems"});
  EXPECT_EQ(s.solver.program, "python3");
  EXPECT_EQ(s.solver.args, (std::vector<std::string>{"/x/my.py", "-v", "--problems"}));
  EXPECT_EQ(s.problems, 20u);
  EXPECT_EQ(s.seed, 7u);
  EXPECT_EQ(s.jobs, 3u);
  EXPECT_EQ(s.classes.size(), 14u);
  // "times" stands for its four classes, put in place of the word and in front of the next name. A
  // single node count sets both the minimum and the maximum.
  const JudgeSettings t = parseArguments({"q", "--classes", "times,plus-max-0-1", "--nodes", "7"});
  EXPECT_EQ(t.classes,
            (std::vector<std::string>{"times-max-0-1", "times-max-0-inf", "times-min-1-inf",
                                      "times-min-0-inf", "plus-max-0-1"}));
  EXPECT_EQ(t.minNodes, 7);
  EXPECT_EQ(t.maxNodes, 7);
  EXPECT_EQ(parseArguments({"q", "--classes", "refused"}).classes.size(), 10u);
}

// Among the less plain cases: node counts start at 2, end at what four digits hold and must not
// run backwards; "nan" has to be refused although it is not below or equal to zero; and "--quiet"
// takes no value.
TEST(JudgeCommandLine, UsageErrors) {
  const std::vector<std::vector<std::string>> bad = {
      {},
      {"--problems", "10"},
      {"--frobnicate", "q"},
      {"q", "--problems", "0"},
      {"q", "--problems", "ten"},
      {"q", "--problems"},
      {"q", "--nodes", "1-5"},
      {"q", "--nodes", "9-5"},
      {"q", "--nodes", "2-10000"},
      {"q", "--timeout", "0"},
      {"q", "--timeout", "nan"},
      {"q", "--classes", "times-max-2-3"},
      {"q", "--classes", ""},
      {"q", "--quiet=yes"},
      {"--collect", "d", "q"},
  };
  for (const auto& args : bad) EXPECT_THROW(parseArguments(args), UsageError) << args.size();
}

TEST(JudgeCommandLine, ShellWordsForTheJobLines) {
  EXPECT_EQ(shellWords({"/usr/bin/kestrane-judge", "--run-chunk", "/tmp/a b", "3"}),
            "/usr/bin/kestrane-judge --run-chunk '/tmp/a b' 3");
  // A single quote cannot stand inside single quotes, so the word is closed, an escaped quote is
  // added and the word is opened again.
  EXPECT_EQ(shellWord("it's"), "'it'\\''s'");
  // Without the quotes an empty argument would vanish from the command line.
  EXPECT_EQ(shellWord(""), "''");
  EXPECT_EQ(shellWord("$HOME"), "'$HOME'");
}

}  // namespace
}  // namespace kestrane::judge
