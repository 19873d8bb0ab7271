// SPDX-License-Identifier: GPL-3.0-or-later
// Data files that are not what they seem (a folder, a FIFO, an endless device, a file too
// large): the program reads none of them, never hangs or ends on one, and reports each exactly
// as it reports the same file missing.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <functional>

#include "script_runner.h"

namespace {

using Make = std::function<void(const ScriptWorkspace&, const QString& name)>;

// A folder has a name like a file's and can exist there, but holds no bytes to read.
const Make kFolder = [](const ScriptWorkspace& ws, const QString& name) {
  QDir(ws.Path("")).mkdir(name);
};
// Opening a FIFO for reading blocks until a writer comes, and here none does, so a plain open
// would hang the program.
const Make kFifo = [](const ScriptWorkspace& ws, const QString& name) {
  ASSERT_EQ(::mkfifo(QFile::encodeName(ws.Path(name)).constData(), 0600), 0);
};
// Reading /dev/zero never reaches an end, so a read-to-the-end loop would run on until memory gave
// out.
const Make kEndless = [](const ScriptWorkspace& ws, const QString& name) {
  ASSERT_TRUE(QFile::link("/dev/zero", ws.Path(name)));
};
const Make kHuge = [](const ScriptWorkspace& ws, const QString& name) {
  QFile f(ws.Path(name));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // 300 << 20 is 314,572,800 bytes, or 300 MiB.
  ASSERT_TRUE(f.resize(qint64{300} << 20));  // sparse: costs no disk
};

struct Outcome {
  ProgramRun run;
  QJsonObject dump;
};

// Starts from three well-formed files and replaces just the one named, so a difference in the
// outcome comes from that file alone. With a null make the file is simply missing, which is the
// reference case.
Outcome RunWith(const QString& file, const Make* make, const QByteArray& script) {
  ScriptWorkspace ws;
  ws.Write("graph.dat", "   1      2      0.5\n");
  ws.Write("route.dat", "   1      2      0.5\n");
  ws.Write("condition.dat", "0002 0001 1 1 2");
  // The good file has to go first, since mkdir, mkfifo and link all fail on a name that exists.
  QFile::remove(ws.Path(file));
  if (make) (*make)(ws, file);
  // The dump is read here because the workspace is local and the caller sees only the returned
  // Outcome.
  Outcome o{ws.RunScript(script + "dump out.json\n"), {}};
  // The workspaces differ; the paths inside them are what is compared.
  o.dump =
      QJsonDocument::fromJson(ws.Read("out.json").replace(ws.Path("").toUtf8(), "WS/")).object();
  return o;
}

TEST(OddFiles, EachIsReportedAsTheSameFileMissingAndTheProgramGoesOn) {
  const QByteArray place = "command 32774\n";
  const QByteArray pickData = "command 132\nclick 1034\nclick 57601\npick graph.dat\nclick 1017\n";
  const QByteArray openDoc = "command 57601\npick graph.dat\n";
  struct Row {
    const char* name;
    const char* file;
    const Make* make;
    QByteArray script;
  } rows[] = {
      {"a FIFO as route.dat", "route.dat", &kFifo, place},
      {"a folder as route.dat", "route.dat", &kFolder, place},
      {"route.dat linked to /dev/zero", "route.dat", &kEndless, place},
      {"a folder as the graph file", "graph.dat", &kFolder, place},
      {"a folder as condition.dat", "condition.dat", &kFolder, "command 131\n"},
      {"a FIFO picked as the data file", "graph.dat", &kFifo, pickData},
      {"/dev/zero picked as the data file", "graph.dat", &kEndless, pickData},
      {"a data file over the size bound", "graph.dat", &kHuge, pickData},
      {"a FIFO opened with Ctrl+O", "graph.dat", &kFifo, openDoc},
  };
  // Each row runs its script twice, in separate workspaces: once with the odd file and once with
  // no file. The expected result is taken from the second run, so no message text is fixed here.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const Outcome odd = RunWith(row.file, row.make, row.script);
    const Outcome missing = RunWith(row.file, nullptr, row.script);
    ASSERT_EQ(odd.run.exitCode, 0) << odd.run.err.toStdString();
    ASSERT_EQ(missing.run.exitCode, 0) << missing.run.err.toStdString();
    const QJsonArray messages = odd.dump["messages"].toArray();
    // Without this check two runs that both stayed silent would count as equal.
    EXPECT_FALSE(messages.isEmpty()) << "the file is reported";
    EXPECT_EQ(messages, missing.dump["messages"].toArray())
        << QJsonDocument(messages).toJson().toStdString()
        << QJsonDocument(missing.dump["messages"].toArray()).toJson().toStdString();
    EXPECT_EQ(odd.dump["app"], missing.dump["app"]);
    EXPECT_EQ(odd.dump["dialog"], missing.dump["dialog"]);
    EXPECT_EQ(odd.dump["g_nLayoutState"], missing.dump["g_nLayoutState"]);
    // Only the number of started programs is compared, not their details.
    EXPECT_EQ(odd.dump["launched"].toArray().size(), missing.dump["launched"].toArray().size());
  }
}

}  // namespace
