// SPDX-License-Identifier: GPL-3.0-or-later
// The notes on what placement read: the part of a graph file the tables have no room for.
#include <gtest/gtest.h>

#include "features/common/feature_test_fixture.h"

namespace view_testing {
namespace {

class AnswerNotesTest : public FeatureTest {};

// The tables keep nodes up to 99 and the first 100 lines; a larger file is still cut there,
// and the pane says what was left out.
TEST_F(AnswerNotesTest, AGraphFileLargerThanTheTablesSaysWhatWasLeftOut) {
  QString pane;
  env_.SetMessagePane([&pane](const QString& text) { pane = text; });
  struct Row {
    int nodes, lines;
    const char* pane;
  } rows[] = {
      // Lines 98 and 99 name node 100, lines 100 to 199 are past the table.
      {150, 200,
       "graph.dat は表に入りきらないため一部を表示しません: 読み飛ばした行 102、配置しないノード 51 "
       "個 (表はノード 99 まで、100 行まで)"},
      {99, 100, ""},
      {10, 101,
       "graph.dat は表に入りきらないため一部を表示しません: 読み飛ばした行 1、配置しないノード 0 個 "
       "(表はノード 99 まで、100 行まで)"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.nodes);
    pane.clear();
    std::string graph;
    // Line c joins node c % nodes + 1 to the next one.
    for (int c = 0; c < row.lines; ++c) graph += Line(c % row.nodes + 1, (c + 1) % row.nodes + 1);
    Problem(row.nodes, row.lines, graph, "");
    view_->OnNodePlace();
    EXPECT_EQ(pane.toStdString(), row.pane);
    EXPECT_EQ(g_nLayoutState, 3) << "the part that fits is placed";
  }
  env_.SetMessagePane({});
}

}  // namespace
}  // namespace view_testing
