// SPDX-License-Identifier: GPL-3.0-or-later
// Real networks through script mode: a topology in GraphML imported, solved, placed at random,
// exported as GraphML, imported again and placed by its coordinates comes back with the same
// links, values, names and positions; and a network larger than the view's tables is solved
// whole and checked.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <set>
#include <tuple>

#include "script_runner.h"

namespace {

// Reads an import sample from the source tree, so the test works from any build folder. Callers
// write the bytes into their own workspace and import that copy.
QByteArray Fixture(const char* name) {
  QFile file(QString(KESTRANE_SOURCE_DIR "/tools/import/testdata/") + name);
  file.open(QIODevice::ReadOnly);
  return file.readAll();
}

// The search setup dialog run on a graph file of the current folder.
QByteArray SolveFile(const QByteArray& file) {
  // The text starts and ends on line boundaries, so callers can join it to other script lines. The
  // closing wait-solver holds back whatever follows until the answer is written.
  return "command 132\nclick 1034\nclick 57601\npick " + file + "\nclick 1017\nwait-solver\n";
}

// Turns a fixed-column graph file into a set, so that the order of its lines plays no part when
// two files are compared. The source is in columns 0 to 3, the target in 6 to 12 and the value
// from 15 on: "   1        2  0.5" gives (1, 2, 0.5).
std::set<std::tuple<int, int, double>> Links(const QByteArray& graph) {
  std::set<std::tuple<int, int, double>> links;
  for (QByteArray line : graph.split('\n')) {
    // Splitting on the newline leaves an empty piece after the last line, which would otherwise
    // count as a link (0, 0, 0).
    if (line.trimmed().isEmpty()) continue;
    links.emplace(line.mid(0, 4).trimmed().toInt(), line.mid(6, 7).trimmed().toInt(),
                  line.mid(15).trimmed().toDouble());
  }
  return links;
}

// Keeps the order of the dump's node array, in which node n has index n - 1. Two equal vectors
// therefore mean the same nodes at the same whole-pixel places.
std::vector<std::pair<int, int>> Positions(const QJsonObject& dump) {
  std::vector<std::pair<int, int>> at;
  for (const QJsonValue& n : dump["nodes"].toArray())
    at.emplace_back(n["x"].toInt(), n["y"].toInt());
  return at;
}

TEST(Import, ANetworkExportedAndImportedAgainComesBackToThePixel) {
  ScriptWorkspace ws;
  ws.Write("zoo.graphml", Fixture("zoo.graphml"));
  // The first dump comes before SolveFile because the solver run and the placement may replace the
  // import's message in the pane. The second import writes back.dat, so zoo.dat stays there to
  // compare with.
  const QByteArray script =
      "import zoo.graphml --value LinkSpeedRaw\nwait-solver\ndump imported.json\n" +
      SolveFile("zoo.dat") +
      "command 32774\n"
      "export-graphml round.graphml\n"
      "export-csv routes.csv\n"
      "dump first.json\n"
      "import round.graphml --value value --output back.dat\n"
      "wait-solver\n" +
      SolveFile("back.dat") +
      "place-by-coordinates\n"
      "dump second.json\n";
  const ProgramRun run = ws.RunScript(script);
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_EQ(
      ws.Dump("imported.json")["status"].toString(),
      "zoo.graphml を取り込みました。経路探索でグラフファイル zoo.dat を選んでください (5 ノード、5 リンク)");
  const QJsonObject first = ws.Dump("first.json"), second = ws.Dump("second.json");
  EXPECT_EQ(Links(ws.Read("back.dat")), Links(ws.Read("zoo.dat")));
  EXPECT_EQ(Positions(second), Positions(first));
  EXPECT_EQ(second["g_nLayoutState"].toInt(), 3);
  EXPECT_TRUE(second["import"]["labels"].toBool());
  // The names and coordinates here can only have come through round.graphml, as that is the sole
  // source of the second import. The file takes its stem from --output back.dat.
  const QByteArray nodes = ws.Read("back.nodes.json");
  EXPECT_TRUE(nodes.contains("\"label\": \"Zürich POP\""));
  EXPECT_TRUE(nodes.contains("\"lat\": 52.3676, \"lon\": 4.9041")) << nodes.toStdString();
  EXPECT_TRUE(ws.Read("routes.csv").startsWith("node,parent,hops,value,path,label\n"));
  EXPECT_TRUE(ws.Read("routes.csv").contains(",Amsterdam\n"));
}

TEST(Import, AHoverNamesTheNodeAndARefusedFileSaysWhy) {
  ScriptWorkspace ws;
  ws.Write("zoo.csv", Fixture("zoo.csv"));
  // The XML breaks off with its elements still open, so it cannot be parsed. The script must go on
  // past the refused import, and the good one after it must work.
  ws.Write("bad.graphml", "<?xml version=\"1.0\"?><graphml><graph><node id=\"a\">");
  const ProgramRun run = ws.RunScript(
      "import bad.graphml --values 0to1\nwait-solver\ndump bad.json\n"
      "import zoo.csv --value LinkSpeedRaw\nwait-solver\n" +
      SolveFile("zoo.dat") + "command 32774\ndump placed.json\n");
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_TRUE(
      ws.Dump("bad.json")["status"].toString().startsWith("bad.graphml を取り込めませんでした: "))
      << ws.Dump("bad.json")["status"].toString().toStdString();
  const QJsonArray nodes = ws.Dump("placed.json")["nodes"].toArray();
  // Index 2 is node 3, and 7 pixels are added to reach a point on the node from its stored
  // position. The second script repeats the import, solve and placement, so this test relies on
  // the placement coming out the same in both runs.
  const int x = nodes[2]["x"].toInt() + 7, y = nodes[2]["y"].toInt() + 7;
  ASSERT_EQ(ws.RunScript("import zoo.csv --value LinkSpeedRaw\nwait-solver\n" +
                         SolveFile("zoo.dat") + "command 32774\n" +
                         QString("hover %1 %2\n").arg(x).arg(y).toUtf8() + "dump hover.json\n")
                .exitCode,
            0);
  EXPECT_TRUE(ws.Dump("hover.json")["tooltip"].toString().startsWith("ノード 3（Paris）\n"))
      << ws.Dump("hover.json")["tooltip"].toString().toStdString();
}

TEST(Import, ANetworkBeyondTheTablesIsSolvedWholeAndChecked) {
  ScriptWorkspace ws;
  QByteArray csv = "source,target\n";
  // Node n links to n + 1 and n + 7, both modulo 150, which makes 300 links; node 149 links to 0
  // and 6. The steps of one close a ring, so each node can be reached from any other.
  for (int n = 0; n < 150; ++n)
    csv += QByteArray::number(n) + "," + QByteArray::number((n + 1) % 150) + "\n" +
           QByteArray::number(n) + "," + QByteArray::number((n + 7) % 150) + "\n";
  ws.Write("ring.csv", csv);
  const ProgramRun run =
      ws.RunScript("import ring.csv --values 0to1 --seed 5\nwait-solver\n" + SolveFile("ring.dat") +
                   "command 32774\nexport-csv routes.csv\ndump out.json\n");
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  const QJsonObject dump = ws.Dump();
  // The view places 99 nodes, so 150 - 99 = 51 are left out.
  EXPECT_TRUE(dump["status"].toString().contains("配置しないノード 51 個"))
      << dump["status"].toString().toStdString();
  int routeLines = 0;
  for (const QByteArray& line : ws.Read("route.dat").split('\n'))
    if (!line.trimmed().isEmpty()) ++routeLines;
  EXPECT_EQ(routeLines, 149) << "every node but node 1 has its line";
  const QList<QByteArray> rows = ws.Read("routes.csv").trimmed().split('\n');
  // The header is row 0, so row n belongs to node n. Trimming first drops the last newline, which
  // would add an empty row.
  ASSERT_EQ(rows.size(), 151) << "a header and every node, beyond the view's 99 too";
  EXPECT_TRUE(rows[150].startsWith("150,")) << rows[150].toStdString();
  // The path separates its nodes with spaces, so it adds no commas and the field count stays at
  // six.
  EXPECT_EQ(rows[150].split(',').size(), 6) << "with its parent, hops, value, path and label";
  EXPECT_NE(rows[150].split(',')[1], "") << "node 150 is reached";
  QProcess check;
  // ring.dat is given as a bare name, so the checker has to start in the workspace folder.
  check.setWorkingDirectory(ws.Path(""));
  check.start(BuiltProgram("qos"), {"--check", "ring.dat"});
  ASSERT_TRUE(check.waitForFinished(60000));
  EXPECT_EQ(check.exitCode(), 0) << check.readAllStandardOutput().toStdString();
}

}  // namespace
