// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the routes through script mode: hover, select, zoom, pan and fit leave the snapshot
// as it was; the dump reports them; the exports agree with route.dat and open in networkx.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>

#include "script_runner.h"

namespace {

// The common start of a reading script: solve, place the nodes, send the packets and advance two
// ticks. Callers set QOS_SEED so that separate runs get the same network.
const QByteArray kExperiment =
    "command 132\n"
    "click 1017\n"
    "wait-solver\n"
    "command 32774\n"
    "command 32771\n"
    "tick 2\n";

// Node -> (parent, value) from the route lines of route.dat.
std::map<int, std::pair<int, double>> Tree(const QByteArray& route) {
  std::map<int, std::pair<int, double>> tree;
  for (QByteArray line : route.split('\n')) {
    // The carriage return has to go before the comparison with "False", which would otherwise not
    // match. That verdict line is not a route and is skipped.
    if (line.endsWith('\r')) line.chop(1);
    if (line.trimmed().isEmpty() || line == "False") continue;
    // The columns are those of the graph files: node in 0 to 3, parent in 6 to 12, value from 15.
    // Node 1 is the root and has no line, so it is not a key.
    tree[line.mid(0, 4).trimmed().toInt()] = {line.mid(6, 7).trimmed().toInt(),
                                              line.mid(15).trimmed().toDouble()};
  }
  return tree;
}

// Compares a plain run with one that uses the view's actions on the same seeded network. The plain
// run comes first because it also supplies the coordinates of node 7 for hover and zoom.
TEST(Reading, ScriptLinesReachEveryActionAndLeaveTheSnapshotAlone) {
  ScriptWorkspace plain;
  ASSERT_EQ(
      plain.RunScript(kExperiment + "tick 3\nsnapshot net.png\ndump out.json\n", {"QOS_SEED=3"})
          .exitCode,
      0);
  const QJsonObject first = plain.Dump();
  // The node array starts at node 1, so index 6 is node 7. The added 7 pixels lead from its stored
  // position to a point on the node.
  const QJsonObject node7 = first["nodes"].toArray().at(6).toObject();
  const int x = node7["x"].toInt() + 7, y = node7["y"].toInt() + 7;

  ScriptWorkspace ws;
  // Both runs must reach the same moment of the animation for the snapshots to match: two steps
  // and tick 1 here equal tick 3 in the plain run. The steps need the pause before them, as step
  // is refused while the animation runs. The snapshot follows zoom and pan to show that they do
  // not reach the picture, and the lines after zoomed.json undo the view state for the second
  // dump.
  const ProgramRun run = ws.RunScript(kExperiment + QString("hover %1 %2\n"
                                                            "select 7\n"
                                                            "zoom 4 %1 %2\n"
                                                            "pan -30 12.5\n"
                                                            "pause\n"
                                                            "step\n"
                                                            "step\n"
                                                            "resume\n"
                                                            "tick 1\n"
                                                            "speed 0.5\n"
                                                            "snapshot net.png\n"
                                                            "export-png view.png\n"
                                                            "export-svg net.svg\n"
                                                            "export-csv routes.csv\n"
                                                            "export-graphml net.graphml\n"
                                                            "dump zoomed.json\n"
                                                            "fit\n"
                                                            "select none\n"
                                                            "hover 0 0\n"
                                                            "dump out.json\n")
                                                        .arg(x)
                                                        .arg(y)
                                                        .toUtf8(),
                                      {"QOS_SEED=3"});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_EQ(ws.Read("net.png"), plain.Read("net.png")) << "the surface is untouched";

  const QJsonObject d = ws.Dump("zoomed.json");
  const auto tree = Tree(ws.Read("route.dat"));
  ASSERT_TRUE(tree.count(7));
  // Works out the route independently of the program, climbing from node 7 by its parents in
  // route.dat to node 1, then reversing. If 7 has parent 3 and 3 has parent 1, the climb gives 7 3
  // 1 and the path is 1 3 7. A parent without a line makes at() throw, which fails the test.
  std::vector<int> path{7};
  while (path.back() != 1) path.push_back(tree.at(path.back()).first);
  std::reverse(path.begin(), path.end());
  QJsonArray pathJson;
  for (int n : path) pathJson.append(n);
  const QJsonObject sel = d["selection"].toObject();
  EXPECT_EQ(sel["node"].toInt(), 7);
  EXPECT_EQ(sel["path"].toArray(), pathJson);
  EXPECT_DOUBLE_EQ(sel["value"].toDouble(), tree.at(7).second);
  // A path has one hop fewer than it has nodes, so 1 3 7 is two hops.
  EXPECT_EQ(sel["hops"].toInt(), static_cast<int>(path.size()) - 1);
  EXPECT_TRUE(d["tooltip"].toString().startsWith("ノード 7\n"));
  EXPECT_TRUE(d["status"].toString().startsWith("ノード 7 への経路"));
  EXPECT_EQ(d["viewport"]["scale"].toDouble(), 4);
  // Zooming about a point keeps it in place: x = 4x + dx gives dx = x - 4x, and the pan then adds
  // -30. For x = 100 that is 100 - 400 - 30 = -330. Whole pixels and 12.5 are exact in binary, so
  // plain equality is enough.
  EXPECT_EQ(d["viewport"]["dx"].toDouble(), x - 4.0 * x - 30);
  EXPECT_EQ(d["viewport"]["dy"].toDouble(), y - 4.0 * y + 12.5);
  // The animation runs again after the pause and the two steps, and 200 ms is its period at the
  // speed of 0.5 set just before.
  EXPECT_EQ(d["animation"].toObject(),
            (QJsonObject{{"running", true}, {"paused", false}, {"periodMs", 200}}));

  const QJsonObject after = ws.Dump();
  // This dump follows "select none" and a hover at the corner, which must clear the selection and
  // the tooltip to null, not leave them as empty objects.
  EXPECT_TRUE(after["selection"].isNull());
  EXPECT_TRUE(after["tooltip"].isNull());
  EXPECT_NE(after["viewport"]["scale"].toDouble(), 4) << "fit chose its own scale";

  const QList<QByteArray> csv = ws.Read("routes.csv").split('\n');
  QStringList pathText;
  for (int n : path) pathText << QString::number(n);
  EXPECT_TRUE(csv.at(7).startsWith(
      QString("7,%1,%2,").arg(tree.at(7).first).arg(path.size() - 1).toUtf8()));
  EXPECT_TRUE(csv.at(7).endsWith(pathText.join(' ').toUtf8()));
  EXPECT_TRUE(ws.Read("net.svg").contains(">7</text>"));
  // PNG files start with the byte 0x89 and these letters. The hex escape stops at P, which is no
  // hex digit.
  EXPECT_TRUE(ws.Read("view.png").startsWith("\x89PNG"));

  // networkx reads the layout, where Debian's python has it.
  if (!QFile::exists("/usr/bin/python3")) GTEST_SKIP() << "no /usr/bin/python3";
  QProcess py;
  // The small program prints "skip" when networkx cannot be imported, so a missing library is told
  // apart from a file that it cannot read.
  py.start(
      "/usr/bin/python3",
      {"-c",
       "import sys\n"
       "try:\n import networkx as nx\nexcept ImportError:\n print('skip'); sys.exit(0)\n"
       "g = nx.read_graphml(sys.argv[1])\n"
       "print(g.number_of_nodes(), g.number_of_edges(), g.nodes['7']['x'], g.nodes['7']['y'])\n",
       ws.Path("net.graphml")});
  ASSERT_TRUE(py.waitForFinished(30000));
  const QString out = QString::fromUtf8(py.readAllStandardOutput()).trimmed();
  if (out == "skip") GTEST_SKIP() << "networkx is not installed";
  // Ten nodes and fifteen links, with the node's stored position, so the 7 pixels come off again.
  // The ".0" shows that networkx read the coordinates as floating-point numbers.
  EXPECT_EQ(out, QString("10 15 %1.0 %2.0").arg(x - 7).arg(y - 7))
      << py.readAllStandardError().toStdString();
}

// Each line runs alone in a new workspace, where nothing is solved or placed. It must end the
// program with a nonzero code and put its own reason on the error stream.
TEST(Reading, LinesThatCannotRunNameTheirReason) {
  struct Row {
    const char* script;
    const char* reason;
  } rows[] = {
      {"select 3\n", "no nodes are placed"},
      {"zoom 9\n", "outside"},
      {"zoom 2 10\n", "a factor and a point"},
      {"speed 3\n", "none of 0.25"},
      {"step\n", "paused"},
      {"select seven\n", "neither a node number"},
      {"export-csv routes.csv\n", "cannot write"},
      {"hover 1\n", "needs more arguments"},
      {"zoom 8 1e308 0\n", "too far out to zoom about"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.script);
    ScriptWorkspace ws;
    const ProgramRun run = ws.RunScript(row.script);
    EXPECT_NE(run.exitCode, 0);
    EXPECT_TRUE(run.err.contains(row.reason)) << run.err.toStdString();
  }
}

}  // namespace

namespace {

TEST(Reading, TheMessagePaneSaysWhatTheSolverConcluded) {
  ScriptWorkspace ws;
  // The first dump is taken before the placement and the search, which put other text in the pane.
  // Slider 1049 sets the target node and button 1021 starts the search.
  ASSERT_EQ(ws.RunScript("command 132\n"
                         "click 1017\n"
                         "wait-solver\n"
                         "dump qos.json\n"
                         "command 32774\n"
                         "command 133\n"
                         "slider 1049 9\n"
                         "click 1021\n"
                         "wait-solver\n"
                         "dump search.json\n",
                         {"QOS_SEED=3"})
                .exitCode,
            0);
  // Nine routes belong to ten nodes, since node 1 needs none. The seed in the text is the one
  // given through QOS_SEED.
  EXPECT_EQ(ws.Dump("qos.json")["status"].toString(),
            "qos の結論：経路 9 本、すべてのノードに到達（シード 3）");
  // path.dat has a line for each hop, so its newlines give the number that the pane should name.
  const int hops = static_cast<int>(ws.Read("path.dat").count('\n'));
  EXPECT_EQ(ws.Dump("search.json")["status"].toString(),
            QString("search の結論：ノード 9 への経路 %1 ホップ").arg(hops));

  // A graph file with a link from a node to itself: the solver's own words.
  ScriptWorkspace bad;
  bad.Write("loop.dat", "   1        2  0.5\r\n   2        2  0.5\r\n");
  // The solver refuses the graph, yet the script still ends with code 0: a solver's complaint is
  // shown in the pane and does not fail the program.
  ASSERT_EQ(bad.RunScript("command 132\n"
                          "click 1034\n"
                          "click 57601\n"
                          "pick loop.dat\n"
                          "click 1017\n"
                          "wait-solver\n"
                          "dump out.json\n")
                .exitCode,
            0);
  const QString status = bad.Dump()["status"].toString();
  EXPECT_TRUE(status.startsWith("qos が入力の誤りを報告しました：qos: ")) << status.toStdString();
}

}  // namespace

namespace {

// A second run without a new placement: the view keeps telling the placed run and says that
// it is stale, its exports hold the placed network, and the next placement takes the new one.
TEST(Reading, ANewRunIsNotMixedIntoThePlacedNetwork) {
  ScriptWorkspace ws;
  // The first run has 10 nodes and 15 links, the second 40 and 80, so a count or node number shows
  // which network an output came from. The first group of exports comes after the second solve but
  // before command 32774, when route.dat is already new and the view is still old.
  const ProgramRun run = ws.RunScript(
      "command 132\nslider 1035 10\nslider 1036 15\nclick 1017\nwait-solver\n"
      "command 32774\ncommand 32771\ntick 2\ndump before.json\n"
      "command 132\nslider 1035 40\nslider 1036 80\nclick 1017\nwait-solver\n"
      "select 5\nhover 0 0\nexport-csv routes.csv\nexport-graphml net.graphml\n"
      "dump stale.json\n"
      "command 32774\nexport-csv placed.csv\ndump out.json\n",
      {"QOS_SEED=7"});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  const QJsonObject before = ws.Dump("before.json");
  EXPECT_EQ(before["view"]["stale"], false);
  const QJsonObject stale = ws.Dump("stale.json");
  EXPECT_EQ(stale["view"]["stale"], true);
  for (const QJsonValue n : stale["selection"]["path"].toArray())
    EXPECT_LE(n.toInt(), 10) << "a node of the placed network only";
  // Eleven newlines are the header and ten rows.
  EXPECT_EQ(ws.Read("routes.csv").count('\n'), 11) << "the placed ten nodes";
  // The closing quote keeps the search to the id 11 itself. The new network has such a node and
  // the placed one does not.
  EXPECT_FALSE(ws.Read("net.graphml").contains("<node id=\"11\""));
  const QJsonObject placed = ws.Dump();
  EXPECT_EQ(placed["view"]["stale"], false);
  // After the new placement the export has a header and forty rows, and the view is no longer
  // stale.
  EXPECT_EQ(ws.Read("placed.csv").count('\n'), 41);
}

}  // namespace

namespace {

// A replaced solver that ends well without writing its answer: the pane says so, though an
// earlier run's files are there.
TEST(Reading, ASolverThatWritesNoAnswerIsToldAsSuch) {
  ScriptWorkspace ws;
  // One stub ends with success and writes nothing; the other also succeeds but leaves path.dat
  // with no bytes. The two cases have different messages.
  ws.WriteProgram("bin/nothing", "#!/bin/sh\nexit 0\n");
  ws.WriteProgram("bin/empty", "#!/bin/sh\n: > path.dat\n");
  // A run with the real solver leaves a good route.dat in the folder. The first row then shows
  // that a file which merely exists is not taken for the new run's answer.
  ASSERT_EQ(ws.RunScript("command 132\nclick 1017\nwait-solver\ncommand 32774\n", {"QOS_SEED=3"})
                .exitCode,
            0);
  // The rows share one workspace, so each starts with the files left by those before it. The two
  // search rows replace only the search program: qos is the real one there, because a search needs
  // a solved and placed network first.
  const struct {
    const char* env;
    const char* script;
    const char* pane;
  } rows[] = {
      {"KESTRANE_QOS=bin/nothing", "command 132\nclick 1017\nwait-solver\ndump out.json\n",
       "qos の結論なし：route.dat を書きませんでした"},
      {"KESTRANE_SEARCH=bin/nothing",
       "command 132\nclick 1017\nwait-solver\ncommand 32774\n"
       "command 133\nslider 1049 7\nclick 1021\nwait-solver\ndump out.json\n",
       "search の結論なし：path.dat を書きませんでした"},
      {"KESTRANE_SEARCH=bin/empty",
       "command 132\nclick 1017\nwait-solver\ncommand 32774\n"
       "command 133\nslider 1049 7\nclick 1021\nwait-solver\ndump out.json\n",
       "search の結論なし：path.dat が空です"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.env);
    const ProgramRun run = ws.RunScript(row.script, {row.env, "QOS_SEED=3"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(ws.Dump()["status"].toString(), QString::fromUtf8(row.pane));
  }
}

}  // namespace

namespace {

// A route.dat with a line too long to read is told as such, with the line, not as a file
// that is missing; the same file with that line cut short places.
TEST(Reading, ALineTooLongIsToldWithItsNumber) {
  ScriptWorkspace ws;
  ws.Write("route.dat", "   2        1  0.5\r\n" + QByteArray(2 << 20, '7') + "\r\n");
  const ProgramRun run = ws.RunScript("command 32774\ndump out.json\n");
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  const QJsonArray messages = ws.Dump()["messages"].toArray();
  // A single box is expected: the message about the long line must not be followed by a second,
  // general one.
  ASSERT_EQ(messages.size(), 1);
  const QString text = messages[0]["text"].toString();
  EXPECT_TRUE(text.startsWith("route.dat の 2 行目が長すぎるため")) << text.toStdString();
  // The text looked for here is the wording for a file that was not found.
  EXPECT_FALSE(text.contains("見つからない"));
}

}  // namespace
