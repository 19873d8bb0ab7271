// SPDX-License-Identifier: GPL-3.0-or-later
// The solve status dialog on condition.dat files: the texts of known codes, fields shown as
// read for unknown ones, the algorithm decided by the range code first, and the empty and
// missing file.
#include <gtest/gtest.h>

#include "dialogs/dialog_test_world.h"
#include "dialogs/solve_status.h"
#include "dialogs/solve_status_dlg.h"
#include "res/dialog_ids.h"

namespace {

using dialogs::testing::DialogWorld;

// Checks the status dialog as a whole and its choice of algorithm alone. The first test writes
// condition.dat into a new DialogWorld for each row, creates the dialog and compares the control
// texts that ShownIn collects with the row's Shown. The second calls AlgorithmName directly for
// range codes 0 to 4 with the known operators and objectives. Shown is filled by position, so the
// order of its members, of ShownIn's list and of the rows must agree.
struct Shown {
  QString graph, node, path, mark, weight, problem, arg;
};

// Reads the controls, not the dialog's members, so a value that was set but never exchanged shows
// up as a mismatch.
Shown ShownIn(CSolveStatusDlg& dlg) {
  auto text = [&](int id) { return dlg.GetDlgItem(id).GetWindowText(); };
  return {text(res::kIdcStatusGraph), text(res::kIdcStatusNode),   text(res::kIdcStatusPath),
          text(res::kIdcStatusMark),  text(res::kIdcStatusWeight), text(res::kIdcStatusProblem),
          text(res::kIdcStatusArg)};
}

TEST(SolveStatus, ShowsWhatConditionDatRecords) {
  struct Row {
    const char* name;
    std::optional<std::string> condition;  // nullopt: no file
    const char* graphFile;
    Shown shown;
    // True where opening must leave exactly one message, as the exception for a missing file does;
    // the other rows must leave none.
    bool reported;
  };
  const Row rows[] = {
      {"÷ over 0-inf minimised",
       "0003 0100 4 3 2",
       "graph.dat",
       {"graph.dat", "3 個", "100 本", "[÷]：欠損度問題", "０　～　無限大", "最小化問題",
        "拡張 Bellman-Ford"},
       false},
      {"the defaults, leading zeros dropped",
       "0010 0015 1 1 2",
       "my net.dat",
       {"my net.dat", "10 個", "15 本", "[＋]：経路長問題", "０　～　１", "最小化問題", "Dijkstra"},
       false},
      {"× over 0-1 maximised",
       "0005 0006 2 1 1",
       "graph.dat",
       {"graph.dat", "5 個", "6 本", "[×]：信頼度問題", "０　～　１", "最大化問題",
        "拡張 Dijkstra"},
       false},
      {"－ over 1-inf",
       "0005 0006 3 2 1",
       "graph.dat",
       {"graph.dat", "5 個", "6 本", "[－]：欠損数問題", "１　～　無限大", "最大化問題",
        "Dijkstra"},
       false},
      {"operator code 7 shows its field",
       "0010 0015 7 3 1",
       "",
       {"", "10 個", "15 本", " 7", "０　～　無限大", "最大化問題", "Dijkstra"},
       false},
      {"range 3, × and objective 0",
       "0010 0015 2 3 0",
       "",
       {"", "10 個", "15 本", "[×]：信頼度問題", "０　～　無限大", " 0", "拡張 Bellman-Ford"},
       false},
      {"range 1, × and objective 0",
       "0010 0015 2 1 0",
       "",
       {"", "10 個", "15 本", "[×]：信頼度問題", "０　～　１", " 0", "Dijkstra"},
       false},
      {"range code 9",
       "0010 0015 2 9 1",
       "",
       {"", "10 個", "15 本", "[×]：信頼度問題", " 9", "最大化問題", "Dijkstra"},
       false},
      {"the last line counts",
       "0003 0003 1 1 2\r\n0004 0005 4 2 1",
       "",
       {"", "4 個", "5 本", "[÷]：欠損度問題", "１　～　無限大", "最大化問題", "拡張 Dijkstra"},
       false},
      {"empty file", "", "graph.dat", {"graph.dat", "0 個", "0 本", "", "", "", "Dijkstra"}, false},
      {"missing file", std::nullopt, "graph.dat", {"", "", "", "", "", "", ""}, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    DialogWorld world;
    // Must come before Create, since the dialog takes the graph name and reads the file while it
    // initialises.
    world.App().m_strGraphFile = row.graphFile;
    // An empty string still writes a file, one without content, and expects zero counts and
    // Dijkstra. Only nullopt writes none, and then even the graph name stays off the screen.
    if (row.condition) world.Write("condition.dat", *row.condition);
    CSolveStatusDlg dlg(world.Context());
    ASSERT_TRUE(dlg.Create());
    const Shown s = ShownIn(dlg);
    EXPECT_EQ(s.graph, row.shown.graph);
    EXPECT_EQ(s.node, row.shown.node);
    EXPECT_EQ(s.path, row.shown.path);
    EXPECT_EQ(s.mark, row.shown.mark);
    EXPECT_EQ(s.weight, row.shown.weight);
    EXPECT_EQ(s.problem, row.shown.problem);
    EXPECT_EQ(s.arg, row.shown.arg);
    EXPECT_EQ(world.env.Messages().size(), row.reported ? 1u : 0u);
    // Holds for the missing file too: the failed read is reported but does not end the dialog.
    EXPECT_TRUE(dlg.IsRunning());
  }
}

TEST(SolveStatus, AlgorithmByRangeOperatorAndObjective) {
  // rows: range code, then per operator code 1..4 the names for objective 1 and 2
  struct Row {
    int range;
    // Both indexes are code - 1: names[1][0] is operator 2 with objective 1, which is X for range
    // 1 and D for range 2.
    const char* names[4][2];
  };
  const char* D = "Dijkstra";
  const char* X = "拡張 Dijkstra";
  const char* B = "拡張 Bellman-Ford";
  // Range codes 0 and 4 lie just outside the known ones and must give D throughout, whatever the
  // other two codes are.
  const Row rows[] = {
      {1, {{D, D}, {X, D}, {D, D}, {D, X}}}, {2, {{D, D}, {D, X}, {D, D}, {X, D}}},
      {3, {{D, D}, {B, B}, {D, D}, {B, B}}}, {0, {{D, D}, {D, D}, {D, D}, {D, D}}},
      {4, {{D, D}, {D, D}, {D, D}, {D, D}}},
  };
  for (const Row& row : rows)
    for (int op = 1; op <= 4; ++op)
      for (int obj = 1; obj <= 2; ++obj)
        EXPECT_EQ(dialogs::AlgorithmName(row.range, op, obj), row.names[op - 1][obj - 1])
            << "range " << row.range << " operator " << op << " objective " << obj;
  // Over range 3 the objective is not consulted, so 0 and 3, outside the two tabulated above,
  // still give B with operator 4. An operator outside its range, 5, falls back to D.
  for (int obj : {0, 3}) EXPECT_EQ(dialogs::AlgorithmName(3, 4, obj), B) << obj;
  EXPECT_EQ(dialogs::AlgorithmName(3, 5, 1), D);
}

}  // namespace
