// SPDX-License-Identifier: GPL-3.0-or-later
// Watching the search through script mode: with 探索を記録 on, the run of our qos leaves its
// trace, and stepping it to the end gives every node the value and parent of route.dat, in a
// Dijkstra class and a label-correcting one; with it off, qos runs as before and there is no
// trace to load.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <cmath>
#include <map>

#include "script_runner.h"

namespace {

// route.dat's lines: next hop → (node before it, value).
std::map<QString, std::pair<int, double>> RouteLines(const QByteArray& route) {
  std::map<QString, std::pair<int, double>> lines;
  for (const QByteArray& line : route.split('\n')) {
    if (line.size() < 16 || line.startsWith("False")) continue;
    lines[QString::number(line.left(4).trimmed().toInt())] = {line.mid(6, 7).trimmed().toInt(),
                                                              line.mid(15).trimmed().toDouble()};
  }
  return lines;
}

TEST(Trace, StepToTheEndGivesRouteDatsValuesAndParents) {
  // The search setup dialog's radio buttons: ＋ minimised over 0 to 1, × maximised over 0 to
  // infinity (label correcting).
  const char* const problems[] = {"click 1006\nclick 1010\nclick 1014\n",
                                  "click 1008\nclick 1012\nclick 1013\n"};
  for (const char* problem : problems) {
    SCOPED_TRACE(problem);
    ScriptWorkspace ws;
    const ProgramRun run = ws.RunScript(QByteArray("trace-record on\ncommand 132\n") + problem +
                                            "click 1017\nwait-solver\ncommand 32774\n"
                                            "trace-load\ntrace-end\ndump out.json\n",
                                        {"QOS_SEED=5"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject d = ws.Dump();
    EXPECT_TRUE(d["traceRecording"].toBool());
    EXPECT_EQ(d["launched"].toArray()[0].toObject()["args"].toArray(),
              QJsonArray({"--trace", "trace.jsonl"}));
    const QJsonObject trace = d["trace"].toObject();
    ASSERT_FALSE(trace.isEmpty()) << "no trace was loaded";
    EXPECT_EQ(trace["index"], trace["count"]);
    const auto route = RouteLines(ws.Read("route.dat"));
    ASSERT_FALSE(route.empty());
    if (!trace["cycle"].toArray().isEmpty()) continue;  // "False" with the cycle's arcs
    const QJsonObject labels = trace["labels"].toObject();
    const QJsonObject parents = trace["parents"].toObject();
    for (const auto& [node, line] : route) {
      EXPECT_EQ(parents[node].toInt(), line.first) << "node " << node.toStdString();
      EXPECT_NEAR(labels[node].toString().toDouble(), line.second,
                  1e-3 + 1e-5 * std::abs(line.second))
          << "node " << node.toStdString();
    }
  }
}

TEST(Trace, WithoutRecordingQosRunsAsBeforeAndNoTraceIsLeft) {
  ScriptWorkspace ws;
  const ProgramRun run = ws.RunScript(
      "command 132\nclick 1017\nwait-solver\ncommand 32774\ndump out.json\ntrace-load\n",
      {"QOS_SEED=5"});
  EXPECT_NE(run.exitCode, 0) << "trace-load has nothing to load";
  const QJsonObject d = ws.Dump();
  EXPECT_FALSE(d["traceRecording"].toBool());
  EXPECT_TRUE(d["trace"].isNull());
  EXPECT_TRUE(d["launched"].toArray()[0].toObject()["args"].toArray().isEmpty());
  EXPECT_TRUE(ws.Read("trace.jsonl").isEmpty());
}

}  // namespace
