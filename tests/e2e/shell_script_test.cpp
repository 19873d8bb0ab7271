// SPDX-License-Identifier: GPL-3.0-or-later
// The program as a whole, driven through script mode and its command line.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <fstream>

#include "script_runner.h"

namespace {

// Checks script mode and the command line from outside, by exit codes, messages and the JSON dump.
// Most tests go through ScriptWorkspace; the one for a folder name that is not UTF-8 starts its
// own process and reads the dump with standard streams, because a QString cannot carry that name.
// A script stops being useful as evidence once a line fails, so tests that read a dump first
// assert that the exit code is 0.
TEST(ScriptMode, TheDumpShowsTheStartUpState) {
  ScriptWorkspace ws;
  const ProgramRun run = ws.RunScript("# a comment\n\ndump out.json\n");
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  const QJsonObject d = ws.Dump();
  EXPECT_EQ(d["title"].toString(), "Kestrane");
  EXPECT_EQ(d["status"].toString(), "ﾚﾃﾞｨ");
  EXPECT_EQ(d["cwd"].toString(), ws.Path(""));
  // The default of -1 makes a missing or non-numeric field fail; a plain toInt() would return the
  // expected 0. The defaults of "x" and true below serve the same purpose.
  for (const char* field : {"m_nResolution", "m_nNodeCount", "m_nLinkCount", "m_bTargetMode",
                            "m_bNoSolution", "m_bNeedsPlacement"})
    EXPECT_EQ(d["app"][field].toInt(-1), 0) << field;
  EXPECT_EQ(d["app"]["m_strGraphFile"].toString("x"), "");
  EXPECT_EQ(d["view"]["m_nNodes"].toInt(-1), 0);
  EXPECT_FALSE(d["view"]["timer1"].toBool(true));
  EXPECT_EQ(d["g_nLayoutState"].toInt(-1), 0);
  EXPECT_EQ(d["g_bBitmapLoaded"].toInt(-1), 0);
  EXPECT_TRUE(d["messages"].toArray().isEmpty());
  EXPECT_TRUE(d["launched"].toArray().isEmpty());
  EXPECT_TRUE(d["menu"]["59393"]["checked"].toBool());
  EXPECT_TRUE(d["dialog"].isNull());
}

TEST(ScriptMode, CommandsActLikeTheMenuAndPickAnswersTheOpenDialog) {
  ScriptWorkspace ws;
  // The space in the folder's name shows that pick takes the rest of its line as one path.
  QDir(ws.Path("")).mkdir("my data");
  ws.Write("my data/doc.dat", "x");
  const ProgramRun run = ws.RunScript(
      "command 59393\n"
      "command 57601\n"
      "pick my data/doc.dat\n"
      "command 57603\n"
      "dump out.json\n");
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  const QJsonObject d = ws.Dump();
  // The start-up dump has this item checked, so one command must have switched it off. The default
  // of true keeps a missing entry from passing.
  EXPECT_FALSE(d["menu"]["59393"]["checked"].toBool(true));
  // Picking the document also made its folder the current one.
  EXPECT_EQ(d["cwd"].toString(), ws.Path("my data"));
  EXPECT_EQ(ws.Read("my data/doc.dat"), "x") << "Ctrl+S never empties the document's file";
  EXPECT_EQ(d["title"].toString(), "Kestrane");
}

TEST(ScriptMode, ALineThatCannotRunNamesItsNumberAndFails) {
  struct Row {
    const char* name;
    const char* script;
    const char* expected;
  } rows[] = {
      {"unknown verb", "dump a.json\n\nfly away\n", "test.script:3:"},
      {"not a number", "command twelve\n", "test.script:1:"},
      {"no dialog open", "# x\nclick 1017\n", "test.script:2:"},
      {"pick with nothing asking", "pick x.dat\n", "test.script:1:"},
      {"unhandled command", "command 4242\n", "test.script:1:"},
      {"unwritable dump", "dump no/such/dir/out.json\n", "test.script:1:"},
      {"endless wait", "wait-solver inf\n", "test.script:1: \"inf\" is not a number of seconds"},
      {"no number at all", "wait-solver nan\n", "test.script:1: \"nan\" is not a number"},
      {"a negative wait", "wait-solver -1\n", "test.script:1:"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ScriptWorkspace ws;
    const ProgramRun run = ws.RunScript(row.script);
    EXPECT_NE(run.exitCode, 0);
    EXPECT_TRUE(run.err.contains(row.expected)) << run.err.toStdString();
  }
}

// However long the wait asked for, it waits for the program started, on that child itself.
TEST(ScriptMode, WaitSolverWaitsOnTheProgramsOwnChildrenForAnyLongWait) {
  // In milliseconds these waits do not fit a 32-bit int: 2147484 seconds is 2147484000 ms, just
  // above the limit of 2147483647. A wait that wrapped round could end before the solver does.
  for (const char* wait : {"3000000", "1e10", "2147484"}) {
    SCOPED_TRACE(wait);
    ScriptWorkspace ws;
    // With exec the sleep takes over the shell's process, so the child being waited for is the one
    // that sleeps. It outlasts the start by 0.3 seconds, enough for a wait that returns at once to
    // show up as unfinished.
    ws.WriteProgram("slow", "#!/bin/sh\nexec sleep 0.3\n");
    const ProgramRun run = ws.RunScript(
        "command 132\nclick 1017\nwait-solver " + QByteArray(wait) + "\ndump out.json\n",
        {"KESTRANE_QOS=./slow"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject launch = ws.Dump()["launched"].toArray().at(0).toObject();
    EXPECT_TRUE(launch["finished"].toBool());
    EXPECT_EQ(launch["exitCode"].toInt(-1), 0);
  }
}

// Paths stay the system's bytes: started in a folder whose name is not UTF-8, the program
// reads its script there, the solver starts and writes its files there, and so does the dump.
TEST(ScriptMode, AnExperimentRunsInAFolderWhoseNameIsNotUtf8) {
  ScriptWorkspace ws;
  // The byte 0xff occurs nowhere in valid UTF-8. The path is put together as raw bytes, since
  // decoding it could lose that byte.
  const std::string folder = QFile::encodeName(ws.Path("")).toStdString() + "/data-\xff";
  ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
  // The stream is a temporary that closes at the end of this statement, so the script is complete
  // on disk before the program starts.
  std::ofstream(folder + "/t.script") << "command 132\nclick 1017\nwait-solver\n"
                                         "command 32774\ndump out.json\n";
  QProcess p;
  QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
  e.insert("XDG_CONFIG_HOME", ws.Path("profile"));
  // The shell command gets the workspace through this variable, and the program's path as $0. Its
  // exec replaces the shell, so the exit code read below is the program's own.
  e.insert("WS", ws.Path(""));
  p.setProcessEnvironment(e);
  // The folder's name is made by the shell: a QString could not carry it.
  p.start("/bin/sh", {"-c", "cd \"$WS/$(printf 'data-\\377')\" && exec \"$0\" --script t.script",
                      BuiltProgram("kestrane")});
  ASSERT_TRUE(p.waitForFinished(60000));
  EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
  std::ifstream dump(folder + "/out.json");
  const std::string text((std::istreambuf_iterator<char>(dump)), std::istreambuf_iterator<char>());
  const QJsonObject d = QJsonDocument::fromJson(QByteArray::fromStdString(text)).object();
  // A missing or unreadable dump parses to an empty object, so this stops the test before the
  // field checks.
  ASSERT_FALSE(d.isEmpty()) << "the dump is written in the start folder";
  EXPECT_TRUE(d["launched"].toArray().at(0)["finished"].toBool());
  EXPECT_EQ(d["launched"].toArray().at(0)["exitCode"].toInt(-1), 0);
  EXPECT_EQ(d["g_nLayoutState"].toInt(), 3) << "placement read the solver's files";
  EXPECT_TRUE(d["messages"].toArray().isEmpty());
}

TEST(CommandLine, OptionsAndTheDocumentFile) {
  ScriptWorkspace ws;
  ProgramRun run = ws.Run({"--version"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_TRUE(run.out.contains("1, 0, 0, 1"));
  EXPECT_TRUE(run.out.contains("Tarvik.EXE"));
  run = ws.Run({"--help"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_TRUE(run.out.contains("--script"));
  // An unknown option has its own exit code, 2, with the usage on standard error, whereas the help
  // above goes to standard output.
  run = ws.Run({"--frobnicate"});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_TRUE(run.err.contains("Usage"));
  // A document file that cannot be opened gets the file error box and ends the program.
  ws.Write("s.script", "dump out.json\n");
  run = ws.Run({"missing.dat", "--script", "s.script"});
  EXPECT_NE(run.exitCode, 0);
  // Read gives empty bytes for a file that does not exist, so this shows that the script's dump
  // line left nothing behind.
  EXPECT_TRUE(ws.Read("out.json").isEmpty());
}

}  // namespace
