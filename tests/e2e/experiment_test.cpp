// SPDX-License-Identifier: GPL-3.0-or-later
// Whole experiments with the bundled solvers: search setup, the solver, placement, dispatch and
// motion, read back from the dump and compared with what the solvers wrote.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <map>
#include <utility>

#include "script_runner.h"

namespace {

// One route line turned round: the file gives the next hop first and the node second.
struct Hop {
  int node;
  int nextHop;
};

// The route lines of a route or path file, by the file's fixed columns.
std::vector<Hop> RouteLines(const QByteArray& file, bool skipVerdict) {
  // Splits by hand on fixed columns, so the tests do not lean on the program's own reader when
  // they judge its result.
  std::vector<Hop> hops;
  QList<QByteArray> lines = file.split('\n');
  // The newline that ends the file leaves an empty piece after the split, which would otherwise
  // count as a hop of 0 to 0.
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  for (int i = 0; i < lines.size(); ++i) {
    QByteArray line = lines[i];
    // Must come before the verdict check, since a line that still ends in a carriage return would
    // not equal "False".
    if (line.endsWith('\r')) line.chop(1);
    // A verdict can stand on the first line alone; without skipVerdict it is read as a route line
    // and raises the count.
    if (i == 0 && skipVerdict && (line == "False" || line == "node & path error")) continue;
    // The node is in columns 6 to 12 and the next hop in columns 0 to 3, so "   1      2      0.5"
    // gives node 2 with next hop 1.
    hops.push_back({line.mid(6, 7).trimmed().toInt(), line.mid(0, 4).trimmed().toInt()});
  }
  return hops;
}

// Packets of the dump: (node, next hop) -> how many, and whether each has left its node.
std::multimap<std::pair<int, int>, bool> Packets(const QJsonObject& dump) {
  // A multimap, so that two packets with the same node and next hop both count towards the size.
  std::multimap<std::pair<int, int>, bool> packets;
  for (const QJsonValue& n : dump["nodes"].toArray()) {
    const QJsonObject node = n.toObject();
    for (const QJsonValue& s : node["slots"].toArray()) {
      const QJsonObject slot = s.toObject();
      // Next hop 0 marks a slot without a packet.
      if (slot["nextHop"].toInt() == 0) continue;
      // A packet that has not moved has exactly its node's coordinates; a change in one of the two
      // is enough.
      const bool moved = slot["packetX"].toDouble() != node["x"].toDouble() ||
                         slot["packetY"].toDouble() != node["y"].toDouble();
      packets.insert({{node["n"].toInt(), slot["nextHop"].toInt()}, moved});
    }
  }
  return packets;
}

// Equal sizes together with a match for each line rule out both missing and surplus packets. A
// failed ASSERT leaves this helper but not the test that called it.
void ExpectEveryLineIsAMovingPacket(const std::vector<Hop>& hops, const QJsonObject& dump) {
  const auto packets = Packets(dump);
  EXPECT_EQ(packets.size(), hops.size());
  for (const Hop& h : hops) {
    SCOPED_TRACE(QString("%1 -> %2").arg(h.node).arg(h.nextHop).toStdString());
    auto it = packets.find({h.node, h.nextHop});
    ASSERT_NE(it, packets.end());
    // A line whose node is its own next hop has no way to travel, so its packet may stay put.
    if (h.node != h.nextHop) {
      EXPECT_TRUE(it->second) << "the packet has left its node";
    }
  }
}

// Runs the chain once with a fixed seed: setup, solver, placement, dispatch and two ticks. The
// route file the solver wrote is the measure for the packets in the dump.
TEST(Experiment, AGeneratedNetworkFromSetupToMovingPackets) {
  ScriptWorkspace ws;
  const ProgramRun run = ws.RunScript(
      "command 132\n"
      "slider 1035 12\n"
      "slider 1036 20\n"
      "click 1017\n"
      "wait-solver\n"
      "command 32774\n"
      "command 32771\n"
      "tick 2\n"
      "snapshot net.png\n"
      "dump out.json\n",
      {"QOS_SEED=11"});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  // The two slider values, 12 and 20, appear here padded to four digits.
  EXPECT_EQ(ws.Read("condition.dat"), "0012 0020 1 1 2");
  const QJsonObject d = ws.Dump();
  EXPECT_EQ(d["launched"].toArray().at(0)["program"].toString(), "qos.exe");
  EXPECT_TRUE(d["launched"].toArray().at(0)["started"].toBool());
  EXPECT_EQ(d["g_nLayoutState"].toInt(), 3);
  EXPECT_TRUE(d["view"]["timer1"].toBool());
  EXPECT_TRUE(d["messages"].toArray().isEmpty());
  // Called without skipping a verdict, so an unexpected verdict line would show up as a twelfth
  // hop.
  const std::vector<Hop> hops = RouteLines(ws.Read("route.dat"), false);
  EXPECT_EQ(hops.size(), 11u) << "a tree over 12 nodes";
  ExpectEveryLineIsAMovingPacket(hops, d);
  EXPECT_FALSE(ws.Read("net.png").isEmpty());
}

// Placement happens once, after the first run. The search then works on that network, and dispatch
// must take its packets from path.dat instead of route.dat.
TEST(Experiment, TargetModeSendsThePacketsOfPathDat) {
  ScriptWorkspace ws;
  const ProgramRun run = ws.RunScript(
      "command 132\n"
      "click 1017\n"
      "wait-solver\n"
      "command 32774\n"
      "command 133\n"
      "slider 1049 9\n"
      "click 1021\n"
      "wait-solver\n"
      "command 32771\n"
      "tick 1\n"
      "dump out.json\n",
      {"QOS_SEED=5"});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  const QJsonObject d = ws.Dump();
  EXPECT_EQ(d["title"].toString(), "Kestrane ： 特定経路探索モード");
  EXPECT_EQ(d["app"]["m_bTargetMode"].toInt(), 1);
  // Entry 0 is the run that made the network; the search is the second launch.
  const QJsonObject search = d["launched"].toArray().at(1).toObject();
  EXPECT_EQ(search["program"].toString(), "search.exe");
  // The slider's value, 9, is passed to the search as its single argument.
  EXPECT_EQ(search["args"].toArray(), QJsonArray{"9"});
  const std::vector<Hop> hops = RouteLines(ws.Read("path.dat"), false);
  ASSERT_FALSE(hops.empty()) << "node 9 is reachable in a connected network";
  ExpectEveryLineIsAMovingPacket(hops, d);
}

// A solver that answers slowly on a picked graph file, at once on its own network, and fails
// on a network of 12 nodes. Its sleep does not keep the output open after it was ended.
constexpr const char kStandInSolver[] =
    "#!/bin/sh\n"
    "if [ $# -gt 0 ]; then sleep 5 >/dev/null 2>&1; printf 'False\\n' > route.dat; exit 0; fi\n"
    "case $(cat condition.dat) in 0012*) exit 4 ;; esac\n"
    "printf '   1      2      0.5\\n' > route.dat\n";

TEST(Experiment, TheLatestRunGivesTheAnswerAndAFailedRunIsNotPassedOffAsNew) {
  ScriptWorkspace ws;
  ws.Write("graph.dat", "   1      2      0.5\n");
  ws.WriteProgram("bin/qos", kStandInSolver);
  const ProgramRun run = ws.RunScript(
      "command 132\n"
      "click 1034\n"
      "click 57601\n"
      "pick graph.dat\n"
      "click 1017\n"
      "command 132\n"
      "click 1017\n"
      "wait-solver 10\n"
      "command 32774\n"
      "dump quick.json\n"
      "command 132\n"
      "slider 1035 12\n"
      "click 1017\n"
      "wait-solver 10\n"
      "command 32774\n"
      "dump failed.json\n",
      {"KESTRANE_QOS=bin/qos"});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  // Had the first run been left to finish, its False would have replaced this line.
  EXPECT_EQ(ws.Read("route.dat"), "   1      2      0.5\n") << "the slow first run was ended";

  const QJsonObject quick = ws.Dump("quick.json");
  const QJsonArray launched = quick["launched"].toArray();
  ASSERT_EQ(launched.size(), 2);
  EXPECT_TRUE(launched[0]["finished"].toBool());
  // A run ended by a signal has no exit code, so the dump holds null and not some number.
  EXPECT_TRUE(launched[0]["exitCode"].isNull()) << "ended by a signal";
  EXPECT_TRUE(launched[1]["finished"].toBool());
  // The default of -1 keeps a null or missing code from reading as success.
  EXPECT_EQ(launched[1]["exitCode"].toInt(-1), 0);
  EXPECT_EQ(quick["app"]["m_bNoSolution"].toInt(), 0);
  EXPECT_EQ(quick["status"].toString(), "ﾚﾃﾞｨ");

  const QJsonObject failed = ws.Dump("failed.json");
  EXPECT_EQ(failed["launched"].toArray().at(2)["exitCode"].toInt(), 4);
  // The failed run wrote no route.dat, so the file is still that of the second run, and the status
  // must say so instead of presenting it as the new answer.
  EXPECT_EQ(failed["status"].toString(),
            "route.dat は最後の実行の結果ではありません (qos は終了コード 4 で終了しました)");
}

// A relative replacement names the program from the folder the program was started in, so
// it still starts after a pick has moved the current directory.
TEST(Experiment, ARelativeReplacementStillStartsAfterAPickMovesTheFolder) {
  // The picked file lies in a subfolder, so picking it moves the current directory to sub, while
  // bin/myqos exists just under the starting folder.
  ScriptWorkspace ws;
  ws.Write("sub/g10.dat", "   1      2      0.5\n");
  ws.WriteProgram("bin/myqos", "#!/bin/sh\nprintf '   1      2      0.5\\n' > route.dat\n");
  const ProgramRun run = ws.RunScript(
      "command 132\nclick 1034\nclick 57601\npick sub/g10.dat\nclick 1017\nwait-solver\n"
      "dump out.json\n",
      {"KESTRANE_QOS=bin/myqos"});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  const QJsonObject d = ws.Dump();
  EXPECT_EQ(d["cwd"].toString(), ws.Path("sub"));
  const QJsonObject launch = d["launched"].toArray().at(0).toObject();
  EXPECT_TRUE(launch["started"].toBool()) << d["status"].toString().toStdString();
  // The full path is built from the starting folder; from sub the same relative name would lead to
  // sub/bin/myqos, which does not exist.
  EXPECT_EQ(launch["resolved"].toString(), ws.Path("bin/myqos"));
  EXPECT_EQ(launch["exitCode"].toInt(-1), 0);
  EXPECT_FALSE(ws.Read("sub/route.dat").isEmpty()) << "the solver ran in the picked file's folder";
}

}  // namespace
