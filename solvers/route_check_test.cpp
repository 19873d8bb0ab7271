// SPDX-License-Identifier: GPL-3.0-or-later
// The route checker: our own solver's answers pass it in every class and size of the solver tests,
// and a table of wrong route files each gets the fault it must be found for.
#include <gtest/gtest.h>

#include <algorithm>

#include <sstream>

#include "solvers/check_program.h"
#include "solvers/condition_file.h"
#include "solvers/exact_integer.h"
#include "solvers/graph_file.h"
#include "solvers/input_error.h"
#include "solvers/network_generator.h"
#include "solvers/path_algebra.h"
#include "solvers/random_source.h"
#include "solvers/route_check.h"
#include "solvers/route_file.h"
#include "solvers/route_solver.h"
#include "solvers/test_support.h"

namespace kestrane::solver::test {
namespace {

// Tests the checker from both sides: answers of the solver and hand-written right ones must pass,
// and each wrong route file must yield a given fault at a given node and line. The tables share a
// few small graphs, whose rows graphText turns into file text for the graph and the route alike.
// Later tests cover decimals that doubles cannot tell apart, files in a scratch directory, and the
// check command, run both in-process and as a program. describe puts the whole report into the
// failure messages.
std::string describe(const RouteCheck& r) {
  std::string text = r.summary;
  for (const RouteFault& f : r.faults)
    text += "\n  " + std::string(faultKindName(f.kind)) + " node " + std::to_string(f.node) +
            " line " + std::to_string(f.line) + ": " + f.detail;
  return text;
}

// Answers as qos does (too few links are refused) and checks the answer.
void expectOurAnswerPasses(int n, const std::string& graph, const Problem& problem) {
  const LinkTable links = parseGraph(graph, "graph.dat", n, problem.op);
  // The solver runs only when the link count is accepted; otherwise the expected answer is the
  // error verdict, so refused graphs are tested here too.
  const std::string answer =
      linkCountFault(static_cast<std::int64_t>(links.size()), n)
          ? formatErrorRoute()
          : solveRoutes(n, links, PathAlgebra(problem.op, problem.objective)).text;
  // The condition is written with the number of links actually parsed, so the two inputs agree.
  const RouteCheck r = checkRoutes(
      {conditionText(n, static_cast<int>(links.size()), problem), graph, "graph.dat", answer});
  EXPECT_TRUE(r.correct) << describe(r);
}

TEST(RouteCheck, OurSolverPassesSmallGraphsInAllTwentyFourClasses) {
  forEachSeededSmallGraph(expectOurAnswerPasses);
}

TEST(RouteCheck, OurSolverPassesLargeNetworksInEveryAllowedClass) {
  struct Size {
    int nodes;
    int links;
  };
  // The sizes span sparse to dense: 9999 links on 9999 nodes are one more than a tree needs, and
  // 9870 = 141 · 140 / 2 is one link for every pair of 141 nodes.
  const Size sizes[] = {{1000, 9999}, {9999, 9999}, {141, 9870}};
  for (const Operator op : kOperators)
    for (const Range range : kRanges)
      for (const Objective obj : kObjectives) {
        const Problem problem{op, range, obj};
        if (!isAllowed(problem)) continue;
        for (const Size& size : sizes) {
          SCOPED_TRACE(conditionText(size.nodes, size.links, problem));
          // Seeded anew for each size, so that a failing network can be generated again without
          // running the ones before it.
          RandomSource random(77);
          expectOurAnswerPasses(size.nodes,
                                generateGraphText(size.nodes, size.links, range, random), problem);
        }
      }
}

struct WrongCase {
  const char* name;
  const char* condition;
  std::vector<GraphRow> graph;
  std::vector<GraphRow> route;  // next hop, its predecessor, the value
  bool saysFalse;
  FaultKind kind;  // the fault that must be found
  int node;
  int line;
  std::vector<int> betterPath;  // for the faults that come with one
  const char* betterValue;
};

// ＋ minimised: 1 -> 2 -> 3 -> 4 -> 5 is the best tree; the link 1, 3 is a worse way to 3.
const std::vector<GraphRow> kChain = {
    {1, 2, "1.000"}, {2, 3, "1.000"}, {1, 3, "3.000"}, {3, 4, "1.000"}, {4, 5, "2.000"}};
// The first two numbers are the node count and the link count, here the 5 nodes and 5 rows of
// kChain. A graph that gains or loses a row needs its condition changed with it.
const char* const kPlusMin = "0005 0005 1 1 2";
// × maximised over 0 to infinity: 2 -> 3 -> 4 -> 2 multiplies by exactly 1.25 · 0.8 · 1 = 1.
const std::vector<GraphRow> kExactOne = {
    {1, 2, "0.500"}, {2, 3, "1.250"}, {3, 4, "0.800"}, {4, 2, "1.000"}};
// The same with 2.000 instead of 1.250: the cycle multiplies by 1.6 and improves.
const std::vector<GraphRow> kImproving = {
    {1, 2, "0.500"}, {2, 3, "2.000"}, {3, 4, "0.800"}, {4, 2, "1.000"}};
// Serves both cyclic graphs above, which have 4 nodes and 4 links each.
const char* const kTimesMax = "0004 0004 2 3 1";
// ＋ minimised with node 4 linked to nothing.
const std::vector<GraphRow> kApart = {{1, 2, "1.000"}, {2, 3, "1.000"}, {1, 3, "5.000"}};
// Three links are enough for four nodes to pass the link count, so the missing way to node 4 is a
// matter for the answer check and not a refusal.
const char* const kApartCondition = "0004 0003 1 1 2";

// Tree rows print path values, but rows of a cycle print the link's own value: 1.5 for the link 4,
// 2 is wrong because that link is 1.000. Under × maximised a link below 1 runs both ways and
// others one way, so 4 -> 3 over the 0.800 link is an arc and 2 -> 4 is not. In the case whose
// best improvement comes last, node 4 is printed with 5; the arc from 2 offers 2 + 1 = 3, but the
// arc from 3 offers 1 + 1 = 2, and that path must be reported.
const std::vector<WrongCase> kWrongCases = {
    {"a line that is no arc",
     kPlusMin,
     kChain,
     {{2, 1, "1.000"}, {3, 2, "2.000"}, {4, 3, "3.000"}, {5, 2, "3.000"}},
     false,
     FaultKind::NotAnArc,
     5,
     4,
     {},
     ""},
    {"a one-way link used backwards",
     kTimesMax,
     kExactOne,
     {{2, 1, "0.5"}, {4, 2, "0.5"}, {3, 4, "0.4"}},
     false,
     FaultKind::NotAnArc,
     4,
     2,
     {},
     ""},
    {"a missing node",
     kPlusMin,
     kChain,
     {{2, 1, "1.000"}, {3, 2, "2.000"}, {4, 3, "3.000"}},
     false,
     FaultKind::MissingNode,
     5,
     0,
     {},
     ""},
    {"a repeated node",
     kPlusMin,
     kChain,
     {{2, 1, "1.000"}, {3, 2, "2.000"}, {4, 3, "3.000"}, {5, 4, "5.000"}, {3, 1, "3.000"}},
     false,
     FaultKind::RepeatedNode,
     3,
     5,
     {},
     ""},
    {"a cycle of predecessors",
     kPlusMin,
     kChain,
     {{2, 3, "1.000"}, {3, 2, "2.000"}, {4, 3, "3.000"}, {5, 4, "5.000"}},
     false,
     FaultKind::PredecessorCycle,
     2,
     1,
     {},
     ""},
    {"a predecessor without a line",
     kPlusMin,
     kChain,
     {{2, 1, "1.000"}, {3, 2, "2.000"}, {5, 4, "5.000"}},
     false,
     FaultKind::Detached,
     5,
     3,
     {},
     ""},
    {"node 1 listed",
     kPlusMin,
     kChain,
     {{2, 1, "1.000"}, {3, 2, "2.000"}, {4, 3, "3.000"}, {5, 4, "5.000"}, {1, 2, "2.000"}},
     false,
     FaultKind::SourceListed,
     1,
     5,
     {},
     ""},
    {"a node number beyond the network",
     kPlusMin,
     kChain,
     {{2, 1, "1.000"}, {3, 2, "2.000"}, {4, 3, "3.000"}, {5, 4, "5.000"}, {9, 5, "6.000"}},
     false,
     FaultKind::BadLine,
     0,
     5,
     {},
     ""},
    {"a wrong printed value",
     kPlusMin,
     kChain,
     {{2, 1, "1.000"}, {3, 2, "2.000"}, {4, 3, "3.001"}, {5, 4, "5.000"}},
     false,
     FaultKind::WrongValue,
     4,
     3,
     {},
     ""},
    {"a product printed one digit off",
     kTimesMax,
     kExactOne,
     {{2, 1, "0.5"}, {3, 2, "0.625001"}, {4, 3, "0.5"}},
     false,
     FaultKind::WrongValue,
     3,
     2,
     {},
     ""},
    {"a non-optimal node",
     kPlusMin,
     kChain,
     {{2, 1, "1.000"}, {3, 1, "3.000"}, {4, 3, "4.000"}, {5, 4, "6.000"}},
     false,
     FaultKind::NotOptimal,
     3,
     2,
     {1, 2, 3},
     "2.000"},
    {"a non-optimal node whose best improvement comes last",
     "0004 0005 1 1 2",
     {{1, 2, "2.000"}, {2, 4, "1.000"}, {1, 3, "1.000"}, {3, 4, "1.000"}, {1, 4, "5.000"}},
     {{2, 1, "2.000"}, {3, 1, "1.000"}, {4, 1, "5.000"}},
     false,
     FaultKind::NotOptimal,
     4,
     3,
     {1, 3, 4},
     "2.000"},
    {"a tree over an improving cycle",
     kTimesMax,
     kImproving,
     {{2, 1, "0.5"}, {3, 2, "1"}, {4, 3, "0.8"}},
     false,
     FaultKind::ImprovingCycle,
     2,
     1,
     {1, 2, 3, 4, 2},
     "0.8"},
    {"a cycle of exactly 1 given as improving",
     kTimesMax,
     kExactOne,
     {{3, 2, "1.25"}, {4, 3, "0.8"}, {2, 4, "1"}},
     true,
     FaultKind::CycleNotImproving,
     2,
     2,
     {},
     ""},
    {"a cycle that makes paths worse",
     kTimesMax,
     kExactOne,
     {{4, 3, "0.8"}, {3, 4, "0.8"}},
     true,
     FaultKind::CycleNotImproving,
     3,
     2,
     {},
     ""},
    {"a cycle line with a wrong value",
     kTimesMax,
     kImproving,
     {{3, 2, "2"}, {4, 3, "0.8"}, {2, 4, "1.5"}},
     true,
     FaultKind::WrongValue,
     2,
     4,
     {},
     ""},
    {"lines after False that close no cycle",
     kTimesMax,
     kImproving,
     {{3, 2, "2"}, {2, 3, "2"}, {4, 3, "0.8"}},
     true,
     FaultKind::NotACycle,
     3,
     4,
     {},
     ""},
    {"False over a tree that hides a reachable node",
     kApartCondition,
     kApart,
     {{2, 1, "1.000"}},
     true,
     FaultKind::MissingNode,
     3,
     0,
     {},
     ""},
    {"False when every node is reached",
     kPlusMin,
     kChain,
     {{2, 1, "1.000"}, {3, 2, "2.000"}, {4, 3, "3.000"}, {5, 4, "5.000"}},
     true,
     FaultKind::NeedlessFalse,
     0,
     1,
     {},
     ""},
    {"no False with an unreachable node",
     kApartCondition,
     kApart,
     {{2, 1, "1.000"}, {3, 2, "2.000"}},
     false,
     FaultKind::MissingFalse,
     4,
     1,
     {},
     ""},
    {"an unreachable node listed",
     kApartCondition,
     kApart,
     {{2, 1, "1.000"}, {3, 2, "2.000"}, {4, 3, "3.000"}},
     true,
     FaultKind::UnreachableNode,
     4,
     4,
     {},
     ""},
    {"an error verdict for a valid input",
     kPlusMin,
     kChain,
     {},
     false,
     FaultKind::ErrorForValidInput,
     0,
     1,
     {},
     ""},
    {"an answer for a refused input",
     "0005 0005 1 1 2",
     {{1, 2, "1.000"}, {2, 2, "1.000"}, {2, 3, "1.0"}, {3, 4, "1"}, {4, 5, "1"}},
     {{2, 1, "1.000"}},
     false,
     FaultKind::RefusedInput,
     0,
     0,
     {},
     ""},
};

// The table has no field for the error verdict, so the expected kind selects it and the case's
// rows are ignored. Otherwise the rows follow an optional "False" line.
std::string routeText(const WrongCase& c) {
  if (c.kind == FaultKind::ErrorForValidInput) return "node & path error\r\n";
  return (c.saysFalse ? "False\r\n" : "") + graphText(c.route);
}

TEST(RouteCheck, WrongRouteFilesNameTheirFault) {
  for (const WrongCase& c : kWrongCases) {
    SCOPED_TRACE(c.name);
    // The input holds views of the graph and route texts. These temporaries live until the call
    // has returned; an input kept in a variable of its own would be left with dangling views.
    const RouteCheck r = checkRoutes({c.condition, graphText(c.graph), "graph.dat", routeText(c)});
    // A failed ASSERT leaves the whole test, so the cases after it are not run.
    ASSERT_FALSE(r.correct) << describe(r);
    // Searches all the reported faults, since one mistake may cause several and the wanted one
    // need not come first.
    const auto found = std::find_if(r.faults.begin(), r.faults.end(), [&](const RouteFault& f) {
      return f.kind == c.kind && f.node == c.node && f.line == c.line;
    });
    // Must stop here on a miss, because `found` is dereferenced below.
    ASSERT_NE(found, r.faults.end())
        << "no " << faultKindName(c.kind) << " at node " << c.node << ", line " << c.line << ":\n"
        << describe(r);
    // Compared for every case, so a path that comes with a fault where the table has none fails
    // too.
    EXPECT_EQ(found->betterPath.nodes, c.betterPath);
    if (!c.betterPath.empty()) {
      EXPECT_EQ(found->betterPath.value, c.betterValue);
    }
    EXPECT_FALSE(found->detail.empty());
  }
}

TEST(RouteCheck, RightAnswersOfTheTableFilesPass) {
  // Holds the route as text and not as rows, since some of the answers are or begin with a verdict
  // line.
  struct RightCase {
    const char* name;
    const char* condition;
    std::vector<GraphRow> graph;
    std::string route;
  };
  // In the tie, the arc 4 -> 2 brings 0.5 · 1.25 · 0.8 · 1 = 0.5 back to node 2, which equals its
  // value and so improves nothing. The value 0.6250000004 passes for 0.625 because values are
  // compared to the printed precision. A cycle may start at any of its nodes. The last three
  // inputs are refused for different reasons, and for each the error verdict is the correct
  // answer.
  const RightCase cases[] = {
      {"the chain's tree", kPlusMin, kChain,
       graphText({{2, 1, "1.000"}, {3, 2, "2.000"}, {4, 3, "3.000"}, {5, 4, "5.000"}})},
      {"an exact tie at the arc 4 -> 2", kTimesMax, kExactOne,
       graphText({{2, 1, "0.5"}, {3, 2, "0.625"}, {4, 3, "0.5"}})},
      {"more digits than the layout", kTimesMax, kExactOne,
       graphText({{2, 1, "0.5"}, {3, 2, "0.6250000004"}, {4, 3, "0.5"}})},
      {"the improving cycle", kTimesMax, kImproving,
       "False\r\n" + graphText({{3, 2, "2"}, {4, 3, "0.8"}, {2, 4, "1"}})},
      {"the cycle started elsewhere", kTimesMax, kImproving,
       "False\r\n" + graphText({{2, 4, "1"}, {3, 2, "2"}, {4, 3, "0.8"}})},
      {"False and the reachable nodes", kApartCondition, kApart,
       "False\r\n" + graphText({{2, 1, "1.000"}, {3, 2, "2.000"}})},
      {"node & path error for a self-loop",
       "0003 0002 1 1 2",
       {{1, 2, "1.000"}, {2, 2, "1.000"}},
       "node & path error\r\n"},
      {"node & path error for too few links",
       "0005 0002 1 1 2",
       {{1, 2, "1.000"}, {2, 3, "1.000"}},
       "node & path error\r\n"},
      {"node & path error for node count 0",
       "0000 0002 1 1 2",
       {{1, 2, "1.000"}},
       "node & path error\r\n"},
  };
  for (const RightCase& c : cases) {
    SCOPED_TRACE(c.name);
    const RouteCheck r = checkRoutes({c.condition, graphText(c.graph), "graph.dat", c.route});
    EXPECT_TRUE(r.correct) << describe(r);
  }
}

// Decimals beyond thousandths and beyond 64 bits are still decided exactly.
TEST(RouteCheck, ExactBeyondThousandthsAndDoubles) {
  // Under ＋, 0.1 + 0.2 is exactly 0.3, though not in doubles: the direct link ties.
  const char* plus = "0003 0003 1 1 2";
  // In doubles 0.1 + 0.2 comes out slightly above 0.3, so the way over node 2 would look worse
  // than the direct link.
  const std::vector<GraphRow> sums = {{1, 2, "0.1"}, {2, 3, "0.2"}, {1, 3, "0.3"}};
  // The tree over node 2, and below it the one with the direct link: in a tie both must pass.
  EXPECT_TRUE(
      checkRoutes({plus, graphText(sums), "g", graphText({{2, 1, "0.100"}, {3, 2, "0.300"}})})
          .correct);
  EXPECT_TRUE(
      checkRoutes({plus, graphText(sums), "g", graphText({{2, 1, "0.100"}, {3, 1, "0.300"}})})
          .correct);
  // 1.00000000000000001 is above 1, though its double is 1: under × maximised it improves a path,
  // so the link runs one way and the cycle 2 -> 3 -> 2 is no cycle.
  const char* times = "0003 0002 2 3 1";
  const std::vector<GraphRow> nearOne = {{1, 2, "0.5"}, {2, 3, "1.00000000000000001"}};
  const RouteCheck backwards =
      checkRoutes({times, graphText(nearOne), "g", graphText({{3, 1, "0.5"}, {2, 3, "0.5"}})});
  // The list of faults is empty for a correct answer, so this must hold before front() is called.
  ASSERT_FALSE(backwards.correct);
  EXPECT_EQ(backwards.faults.front().kind, FaultKind::NotAnArc) << describe(backwards);
  // 0.999999999999999999 is below 1, though its double is 1: it runs both ways.
  const std::vector<GraphRow> belowOne = {{1, 2, "0.5"}, {3, 2, "0.999999999999999999"}};
  // The link is written 3, 2 but the tree uses it from 2 to 3, which passes only if its value
  // counts as below 1. The product, just under 0.5, is printed as 0.5.
  EXPECT_TRUE(
      checkRoutes({times, graphText(belowOne), "g", graphText({{2, 1, "0.5"}, {3, 2, "0.5"}})})
          .correct);
  // A chain whose product leaves the range of a double.
  std::vector<GraphRow> chain;
  std::vector<GraphRow> tree;
  std::vector<std::string> values;
  // The rows of `tree` are given c_str() pointers into these strings. A reallocation would move
  // the strings and could leave the pointers dangling; 199 values are added, well within the 400
  // reserved.
  values.reserve(400);
  for (int v = 2; v <= 200; ++v) {
    chain.push_back({v - 1, v, "1000"});
    // Node v lies v - 1 links from node 1, each a factor of 1000, so its value is 10^(3(v - 1)):
    // 1e+3 for node 2 and 1e+597 for node 200, where a double ends near 1.8e+308.
    values.push_back(std::string("1e+") + std::to_string(3 * (v - 1)));
    tree.push_back({v, v - 1, values.back().c_str()});
  }
  const std::string condition = "0200 0199 2 2 1";
  EXPECT_TRUE(checkRoutes({condition, graphText(chain), "g", graphText(tree)}).correct);
  // Off by one in the sixth significant digit, and only in the last row, so the first fault must
  // be at node 200.
  tree.back().value = "1.00001e+597";
  const RouteCheck off = checkRoutes({condition, graphText(chain), "g", graphText(tree)});
  ASSERT_FALSE(off.correct);
  EXPECT_EQ(off.faults.front().kind, FaultKind::WrongValue);
  EXPECT_EQ(off.faults.front().node, 200);
}

// The steps build on one directory, each adding or replacing a file, so their order matters.
TEST(RouteCheck, FilesOnDisk) {
  ScratchDir dir;
  EXPECT_THROW(checkRouteFiles(dir.path(), "graph.dat"), InputError) << "no route.dat";
  dir.write("route.dat", "node & path error\r\n");
  // graph.dat is never written in this test; the error verdict is right without it.
  EXPECT_TRUE(checkRouteFiles(dir.path(), "graph.dat").correct)
      << "no condition.dat is refused input";
  dir.write("route.dat", graphText({{2, 1, "1.000"}}));
  EXPECT_THROW(checkRouteFiles(dir.path(), "graph.dat"), InputError)
      << "nothing to check a tree against";
  dir.write("condition.dat", "0002 0001 1 1 2");
  dir.write("net.dat", graphText({{1, 2, "1.000"}}));
  EXPECT_TRUE(checkRouteFiles(dir.path(), "net.dat").correct);
  // Set before the call, so the test needs neither a second thread nor any timing. A check that
  // ran to its end would return a report instead of throwing.
  std::atomic<bool> cancel{true};
  RandomSource random(5);
  dir.write("net.dat", generateGraphText(2000, 60000, Range::ZeroToOne, random));
  dir.write("condition.dat", "2000 9999 1 1 2");
  EXPECT_THROW(checkRouteFiles(dir.path(), "net.dat", &cancel), CheckCancelled);
}

TEST(RouteCheck, QosCheckCommand) {
  ScratchDir dir;
  dir.write("condition.dat", kPlusMin);
  dir.write("graph.dat", graphText(kChain));
  // The expected status is 0 for a correct answer, 1 for a wrong one and 2 when nothing could be
  // checked.
  struct Run {
    const char* name;
    std::vector<std::string> args;
    std::string route;  // "" for no route.dat
    int status;
    const char* says;  // in the report, or on standard error for status 2
  };
  // In the non-optimal run node 3 is printed with 3.000 over the direct link, while the path over
  // node 2 gives 1 + 1 = 2.000.
  const Run runs[] = {
      {"a correct tree",
       {},
       graphText({{2, 1, "1.000"}, {3, 2, "2.000"}, {4, 3, "3.000"}, {5, 4, "5.000"}}),
       0,
       "route.dat is correct: the best-path tree of all 5 nodes"},
      {"a non-optimal node",
       {"graph.dat"},
       graphText({{2, 1, "1.000"}, {3, 1, "3.000"}, {4, 3, "4.000"}, {5, 4, "6.000"}}),
       1,
       "line 2, node 3, not-optimal: the arc 2 -> 3 gives node 3 the better value 2.000 over the path 1 -> 2 -> 3\n"
       "    better: 1 -> 2 -> 3 with the value 2.000\n"},
      {"another graph file",
       {"none.dat"},
       graphText({{2, 1, "1.000"}}),
       2,
       "none.dat: cannot be opened"},
      {"two arguments",
       {"graph.dat", "x"},
       graphText({{2, 1, "1.000"}}),
       2,
       "at most one argument"},
      {"no route.dat", {}, "", 2, "route.dat"},
  };
  for (const Run& run : runs) {
    SCOPED_TRACE(run.name);
    // Clears what the run before left, or the run without a route.dat would find one. Removing a
    // file that is not there is no error.
    std::filesystem::remove(dir.path() / "route.dat");
    if (!run.route.empty()) dir.write("route.dat", run.route);
    std::ostringstream out, err;
    EXPECT_EQ(runRouteCheck(run.args, dir.path(), out, err), run.status);
    // Reports of right and wrong answers go to `out`, while the messages for status 2 go to `err`.
    EXPECT_NE((run.status == 2 ? err : out).str().find(run.says), std::string::npos)
        << out.str() << err.str();
    // The same run again through the qos program, of which only the exit status is compared.
    std::vector<std::string> args{"--check"};
    args.insert(args.end(), run.args.begin(), run.args.end());
    EXPECT_EQ(runProgram("qos", args, dir.path()).status, run.status) << "the program itself";
  }
  // Relies on the last run in the table having no route.dat: a file found now could only have been
  // written by the check.
  EXPECT_EQ(dir.read("route.dat"), "<missing>") << "--check writes nothing";
}

}  // namespace
}  // namespace kestrane::solver::test
