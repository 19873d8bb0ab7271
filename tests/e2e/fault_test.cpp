// SPDX-License-Identifier: GPL-3.0-or-later
// Faults on purpose: a solver that is killed, writes garbage or never ends, a full disk and a
// read-only folder. For each, what the user sees (the message pane, the boxes) is checked, and
// that no file of the experiment was lost or emptied.
#include <gtest/gtest.h>

#include <unistd.h>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>

#include <memory>

#include "script_runner.h"

namespace {

const QByteArray kGraph =
    "   1        2  0.5\r\n   2        3  0.25\r\n   1        3  0.9\r\n   3        4  0.5\r\n";

// The setup dialog runs the solver on the picked graph file (its folder becomes the current
// one); placement and send then show what it left.
QByteArray RunOnFile(const QByteArray& pick = "good.dat") {
  return "command 132\nclick 1034\nclick 57601\npick " + pick +
         "\nclick 1006\nclick 1010\nclick 1014\nclick 1017\n";
}
const QByteArray kShow = "command 32774\ncommand 32771\ntick 3\ndump out.json\n";

void WriteStub(const ScriptWorkspace& ws, const QString& name, const QByteArray& body) {
  ws.WriteProgram(name, "#!/bin/sh\n" + body);
}

QStringList MessageTexts(const QJsonObject& dump) {
  QStringList texts;
  for (const QJsonValue& m : dump["messages"].toArray()) texts << m.toObject()["text"].toString();
  return texts;
}

// An earlier run's answer with the real solver, for the faulty run to leave alone.
void EarlierRun(const ScriptWorkspace& ws) {
  ws.Write("good.dat", kGraph);
  ASSERT_EQ(ws.RunScript(RunOnFile() + "wait-solver 30\n").exitCode, 0);
  ASSERT_FALSE(ws.Read("route.dat").isEmpty());
}

TEST(SolverFaults, WhatTheUserSeesAndNoFileLost) {
  struct Row {
    const char* name;
    QByteArray stub;
    bool wait;
    const char* pane;  // part of the message pane's text after placement and send
  };
  const Row rows[] = {
      {"killed mid-run", "printf '   2' >route.dat.part\nkill -9 $$\n", true, "シグナル 9"},
      {"exits with a failure", "exit 3\n", true, "終了コード 3"},
      {"writes garbage and exits 0",
       "printf 'False\\r\\n\\377\\000garbage   9999999 -1e999\\r\\n  -5  77777777  x\\r\\n' >route.dat\n",
       true, nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ScriptWorkspace ws;
    EarlierRun(ws);
    const QByteArray earlierRoute = ws.Read("route.dat");
    WriteStub(ws, "badqos", row.stub);
    const ProgramRun run = ws.RunScript(RunOnFile() + (row.wait ? "wait-solver 30\n" : "") + kShow,
                                        {"KESTRANE_QOS=" + ws.Path("badqos")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject dump = ws.Dump();
    if (row.pane) {
      EXPECT_TRUE(dump["status"].toString().contains(row.pane))
          << dump["status"].toString().toStdString();
      // The earlier answer is still there, whole, and is not shown as this run's.
      EXPECT_EQ(ws.Read("route.dat"), earlierRoute);
    }
    EXPECT_EQ(ws.Read("good.dat"), kGraph);
    EXPECT_EQ(ws.Read("condition.dat").size(), 15);
    for (const QString& text : MessageTexts(dump)) EXPECT_FALSE(text.isEmpty());
  }
}

TEST(SolverFaults, ASolverThatNeverEndsIsEndedByTheNextRun) {
  ScriptWorkspace ws;
  EarlierRun(ws);
  const QByteArray earlierRoute = ws.Read("route.dat");
  WriteStub(ws, "slowqos", "exec sleep 5 >/dev/null 2>&1\n");
  const ProgramRun run = ws.RunScript(RunOnFile() + RunOnFile() + "wait-solver 1\n",
                                      {"KESTRANE_QOS=" + ws.Path("slowqos")});
  // The wait gives up on the second run and says so; the first was ended by the second.
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_TRUE(run.err.contains("did not end within 1 s")) << run.err.toStdString();
  const ProgramRun after = ws.RunScript(kShow);
  ASSERT_EQ(after.exitCode, 0) << after.err.toStdString();
  EXPECT_EQ(ws.Read("route.dat"), earlierRoute);
  EXPECT_EQ(ws.Read("good.dat"), kGraph);
}

bool Root() { return ::geteuid() == 0; }

// A small tmpfs at `path`, mounted for the test's lifetime.
class SmallDisk {
 public:
  explicit SmallDisk(const QString& path) : path_(path) {
    QDir().mkpath(path);
    mounted_ = QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=64k", "tmpfs", path}) == 0;
  }
  ~SmallDisk() {
    if (mounted_) QProcess::execute("umount", {"-l", path_});
  }
  bool Mounted() const { return mounted_; }
  bool Remount(const QString& options) const {
    return QProcess::execute("mount", {"-o", "remount," + options, path_}) == 0;
  }

 private:
  QString path_;
  bool mounted_ = false;
};

// Fills the disk to the last byte but for `pages` pages of 4 KiB (files made first and removed
// last).
void Fill(const QString& dir, int pages) {
  for (int i = 0; i < pages; ++i) {
    QFile reserve(dir + QString("/reserve%1").arg(i));
    reserve.open(QIODevice::WriteOnly);
    reserve.write(QByteArray(4096, 'r'));
  }
  QFile filler(dir + "/filler");
  filler.open(QIODevice::WriteOnly);
  const QByteArray block(512, 'f');
  while (filler.write(block) == block.size() && filler.flush()) {
  }
  filler.close();
  for (int i = 0; i < pages; ++i) QFile::remove(dir + QString("/reserve%1").arg(i));
}

TEST(DiskFaults, AFullDiskLeavesTheEarlierFilesWhole) {
  if (!Root()) GTEST_SKIP() << "a full disk is a small tmpfs, which only root can mount";
  struct Row {
    const char* name;
    bool earlierCondition;  // condition.dat of the earlier run is there
    int freePages;
  };
  const Row rows[] = {
      // condition.dat is written beside the old one and renamed over it: no room, a box says
      // so, the dialog stays open and the earlier files stay as they were.
      {"no room for condition.dat", true, 0},
      // Room for condition.dat only: qos removes the earlier answer first, which frees less room
      // than its new, longer answer needs; it fails, and the pane says so.
      {"no room for the answer", false, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ScriptWorkspace ws;
    SmallDisk disk(ws.Path("disk"));
    if (!disk.Mounted()) GTEST_SKIP() << "mount -t tmpfs is not allowed here";
    ScriptWorkspace earlier;
    EarlierRun(earlier);
    for (const char* f : {"good.dat", "condition.dat", "route.dat"})
      if (row.earlierCondition || QString(f) != "condition.dat")
        QFile::copy(earlier.Path(f), ws.Path(QString("disk/") + f));
    // A chain of 400 nodes: its answer takes more pages than the earlier one frees.
    QByteArray chain;
    for (int v = 2; v <= 400; ++v)
      chain += QByteArray::number(v - 1).rightJustified(4) + "  " +
               QByteArray::number(v).rightJustified(7) + "  0.5\r\n";
    ws.Write("disk/chain.dat", chain);
    const QByteArray earlierRoute = ws.Read("disk/route.dat");
    const QByteArray earlierCondition = ws.Read("disk/condition.dat");
    Fill(ws.Path("disk"), row.freePages);
    const QByteArray rest = row.freePages == 0 ? "dump out.json\n" : "wait-solver 30\n" + kShow;
    const ProgramRun run =
        ws.RunScript(RunOnFile(row.freePages == 0 ? "disk/good.dat" : "disk/chain.dat") + rest);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject dump = ws.Dump();
    if (row.freePages == 0) {
      EXPECT_TRUE(MessageTexts(dump).contains("File Not Open"));
      // The box's text is fixed; the pane says which file and why.
      EXPECT_EQ(dump["status"].toString(),
                "condition.dat に書き込めません: ディスクに空きがありません");
      EXPECT_FALSE(dump["dialog"].isNull()) << "the dialog stays open";
      EXPECT_TRUE(dump["launched"].toArray().isEmpty());
      EXPECT_EQ(ws.Read("disk/condition.dat"), earlierCondition);
      EXPECT_EQ(ws.Read("disk/route.dat"), earlierRoute);
    } else {
      const QJsonArray launched = dump["launched"].toArray();
      ASSERT_EQ(launched.size(), 1);
      EXPECT_EQ(launched[0].toObject()["exitCode"].toInt(), 2);
      // Placement and send say that route.dat is not this run's answer, and why.
      // When qos had room for its verdict, the front end shows the verdict's boxes instead.
      EXPECT_TRUE(dump["status"].toString().contains("終了コード 2") ||
                  MessageTexts(dump).contains("ノードとリンクの数が不適切です"))
          << dump["status"].toString().toStdString();
      EXPECT_EQ(ws.Read("disk/condition.dat").size(), 15);
      // The earlier answer was removed by the failed run, which then had room for its verdict at
      // most: never the earlier routes beside the new condition, never a cut file.
      const QByteArray route = ws.Read("disk/route.dat");
      EXPECT_TRUE(!QFile::exists(ws.Path("disk/route.dat")) || route == "node & path error\r\n")
          << route.left(200).toStdString();
    }
    EXPECT_EQ(ws.Read("disk/good.dat"), kGraph);
  }
}

TEST(DiskFaults, AReadOnlyFolderChangesNothing) {
  ScriptWorkspace ws;
  QDir().mkpath(ws.Path("ro"));
  std::unique_ptr<SmallDisk> disk;
  if (Root()) {
    disk = std::make_unique<SmallDisk>(ws.Path("ro"));
    if (!disk->Mounted())
      GTEST_SKIP()
          << "as root a folder is read-only only as a read-only mount, and mount is not allowed here";
  }
  ws.Write("ro/good.dat", kGraph);
  ws.Write("ro/route.dat", "   2        1  0.500\r\n");
  if (disk) {
    ASSERT_TRUE(disk->Remount("ro"));
  } else {
    QFile(ws.Path("ro")).setPermissions(QFile::ReadOwner | QFile::ExeOwner);
  }
  const ProgramRun run =
      ws.RunScript(RunOnFile("ro/good.dat") + "wait-solver 30\n" + "dump out.json\n");
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  // condition.dat cannot be created: the box says so and the solver is not started.
  const QJsonObject dump = ws.Dump();
  EXPECT_TRUE(MessageTexts(dump).contains("File Not Open"));
  EXPECT_TRUE(dump["launched"].toArray().isEmpty());
  EXPECT_EQ(ws.Read("ro/good.dat"), kGraph);
  EXPECT_EQ(ws.Read("ro/route.dat"), "   2        1  0.500\r\n");
  EXPECT_FALSE(QFile::exists(ws.Path("ro/condition.dat")));
  if (!disk)
    QFile(ws.Path("ro")).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

}  // namespace
