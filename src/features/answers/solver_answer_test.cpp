// SPDX-License-Identifier: GPL-3.0-or-later
// What the message pane says when a solver ends, for each of its answers.
#include "features/answers/solver_answer.h"

#include <gtest/gtest.h>

namespace {

using data::RouteLine;
using data::RouteVerdict;

// Route lines: next hop, then the node the line is about.
std::vector<RouteLine> Lines(std::initializer_list<std::pair<int, int>> hops) {
  std::vector<RouteLine> lines;
  // The pair turns round on its way into the RouteLine: {4, 1} as the third hop becomes {2, 1, 4,
  // 0.5}, with an index counted from 0 by the lines already there. The 0.5 shows in none of the
  // wanted texts.
  for (auto [next, node] : hops) lines.push_back({static_cast<int>(lines.size()), node, next, 0.5});
  return lines;
}

// The counts in the wanted texts follow from the lines and nodeCount: 3 lines and node 1 cover all
// 4 nodes, while 2 lines among 6 nodes leave 6 - 1 - 2 = 3 unreached. NoSolution goes with two
// outcomes, that one and the cycle, whose lines close the loop 2, 3, 4, 2.
TEST(SolverAnswer, SaysWhatEachRunConcluded) {
  // One input-error row puts this line ahead of the error, so its wanted text holds only if the
  // seed line is passed over and the text stops before "more".
  const QByteArray seed = "qos: seed 42 (QOS_SEED=42 makes the same network again)\n";
  struct Row {
    const char* name;
    // The rows fill this by position and leave out the last field, answer, which then stays
    // Written. A field moved or inserted before it shifts the rows' values.
    SolverRun run;
    std::optional<QString> want;
  } rows[] = {
      {"a tree over every node, with its seed",
       {false, {}, 0, seed, RouteVerdict::None, Lines({{2, 1}, {3, 2}, {4, 1}}), 4},
       "qos の結論：経路 3 本、すべてのノードに到達（シード 42）"},
      {"a tree over some nodes",
       {false,
        {},
        0,
        "qos: False: some nodes cannot be reached\n",
        RouteVerdict::NoSolution,
        Lines({{2, 1}, {3, 2}}),
        6},
       "qos の結論：経路 2 本、ノード 1 から到達できないノード 3 個"},
      {"an improving cycle and its links",
       {false, {}, 0, {}, RouteVerdict::NoSolution, Lines({{3, 2}, {4, 3}, {2, 4}}), 5},
       "qos の結論：改善し続ける閉路があり（リンク 3 本）、最良経路はありません"},
      {"an input error with the solver's first line, not the seed line",
       {false,
        {},
        2,
        seed + "qos: graph.dat line 3: a link from node 4 to itself\nmore\n",
        RouteVerdict::NodePathError,
        {},
        4},
       "qos が入力の誤りを報告しました：qos: graph.dat line 3: a link from node 4 to itself"},
      {"an input error without words",
       {false, {}, 2, {}, RouteVerdict::NodePathError, {}, 4},
       "qos が入力の誤りを報告しました"},
      {"an exit status the solvers do not give",
       {false, {}, 7, {}, RouteVerdict::None, {}, 4},
       std::nullopt},
      {"search: the branch to the target",
       {true, "9", 0, {}, RouteVerdict::None, Lines({{4, 1}, {9, 4}}), 9},
       "search の結論：ノード 9 への経路 2 ホップ"},
      {"search: node 1 itself",
       {true, "1", 0, {}, RouteVerdict::None, {}, 9},
       "search の結論：ノード 1 は始点です"},
      {"search: unreachable",
       {true, "5", 1, {}, RouteVerdict::None, {}, 9},
       "search の結論：ノード 5 へはノード 1 から到達できません"},
      {"search: a bad target",
       {true, "x", 2, "search: \"x\" is not a node number\n", RouteVerdict::None, {}, 9},
       "search が入力の誤りを報告しました：search: \"x\" is not a node number"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(SolverAnswer(row.run), row.want);
  }
  EXPECT_EQ(ReportedSeed("noise\n" + seed), "42");
  // The text begins like a seed line but has no number, so that beginning alone must not count.
  EXPECT_EQ(ReportedSeed("qos: seedless\n"), std::nullopt);
}

// A run that ended well but left no answer file of its own, or an empty one, says so: its
// answer is not read from an earlier run's file, nor made up from nothing.
TEST(SolverAnswer, ARunWithoutAnAnswerFileOfItsOwnSaysSo) {
  const auto qos = [](AnswerFile answer) {
    SolverRun run;
    run.answer = answer;
    run.lines = Lines({{2, 1}});  // what an earlier run's file would give
    // One route and node 1 make 2 nodes, a complete tree, so a SolverAnswer that ignored answer
    // would report success here and fail the test.
    run.nodeCount = 2;
    return run;
  };
  // Node 1 needs no route, so an empty file answers for it but not for node 7. A file not written
  // gives no conclusion for either.
  const auto search = [](const char* target, AnswerFile answer) {
    SolverRun run;
    run.search = true;
    run.target = target;
    run.answer = answer;
    return run;
  };
  const struct {
    const char* name;
    SolverRun run;
    std::optional<QString> want;
  } rows[] = {
      {"qos wrote nothing", qos(AnswerFile::NotWritten),
       "qos の結論なし：route.dat を書きませんでした"},
      {"qos wrote an empty file", qos(AnswerFile::Empty), "qos の結論なし：route.dat が空です"},
      {"search wrote nothing", search("7", AnswerFile::NotWritten),
       "search の結論なし：path.dat を書きませんでした"},
      {"search wrote nothing for node 1", search("1", AnswerFile::NotWritten),
       "search の結論なし：path.dat を書きませんでした"},
      {"search wrote an empty file", search("7", AnswerFile::Empty),
       "search の結論なし：path.dat が空です"},
      {"search wrote lines but no route", search("7", AnswerFile::Written),
       "search の結論なし：path.dat にノード 7 への経路がありません"},
      {"node 1's empty path is its answer", search("1", AnswerFile::Empty),
       "search の結論：ノード 1 は始点です"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(SolverAnswer(row.run), row.want);
  }
}

}  // namespace
