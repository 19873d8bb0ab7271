// SPDX-License-Identifier: GPL-3.0-or-later
// The interface's language: Japanese unless the command line, KESTRANE_LANG or the profile key
// Settings/Language asks for English, in that order; the locale plays no part.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>

#include "script_runner.h"
#include "tests/japanese_text.h"

namespace {

// Runs one script per row and reads the language off three texts: the status line, the caption of
// the open dialog and the caption of a message box. A new workspace for each row keeps one row's
// profile from deciding the next.
TEST(Language, TheCommandLineThenTheVariableThenTheProfileChoose) {
  struct Row {
    const char* name;
    QStringList args;
    QStringList env;
    const char* profile;  // Settings/Language, or nullptr for none
    bool english;
  };
  // Where two sources compete they name different languages, so the outcome shows which one won.
  // The last two rows keep "en" in the profile: English then proves that the variable was passed
  // over and the search went on, while Japanese would mean it had stopped at the default.
  const Row rows[] = {
      {"nothing chosen, an English locale",
       {},
       {"LANG=en_US.UTF-8", "LC_ALL=en_US.UTF-8"},
       nullptr,
       false},
      {"--lang en", {"--lang", "en"}, {}, nullptr, true},
      {"--lang=en_GB.UTF-8", {"--lang=en_GB.UTF-8"}, {}, nullptr, true},
      {"the variable", {}, {"KESTRANE_LANG=en"}, nullptr, true},
      {"the profile", {}, {}, "en", true},
      {"the command line beats the variable",
       {"--lang", "ja"},
       {"KESTRANE_LANG=en"},
       nullptr,
       false},
      {"the variable beats the profile", {}, {"KESTRANE_LANG=ja"}, "en", false},
      {"an empty variable is no choice", {}, {"KESTRANE_LANG="}, "en", true},
      {"a variable naming no language is passed over", {}, {"KESTRANE_LANG=klingon"}, "en", true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ScriptWorkspace ws;
    if (row.profile) {
      // QDir::mkdir makes a single level, so the profile folder must exist already. The settings
      // file has to be in place before the program starts.
      QDir(ws.Path("profile")).mkdir("Local AppWizard-Generated Applications");
      ws.Write("profile/Local AppWizard-Generated Applications/Tarvik.conf",
               QByteArray("[Settings]\nLanguage=") + row.profile + "\n");
    }
    // Command 32771 before any setup raises the message box, and command 132 leaves its dialog
    // open, so a single dump holds all three texts.
    ws.Write("test.script", "command 32771\ncommand 132\ndump out.json\n");
    const ProgramRun run = ws.Run(row.args + QStringList{"--script", "test.script"}, row.env);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject d = ws.Dump();
    const QJsonObject box = d["messages"].toArray().first().toObject();
    if (row.english) {
      EXPECT_EQ(d["status"].toString(), "Ready");
      EXPECT_EQ(d["dialog"]["caption"].toString(), "Route Search: Files and Run");
      EXPECT_EQ(box["caption"].toString(), "Not set up");
    } else {
      EXPECT_EQ(d["status"].toString(), QString::fromUtf8("ﾚﾃﾞｨ"));
      EXPECT_EQ(d["dialog"]["caption"].toString(),
                QString::fromUtf8("経路探索用ファイル設定及び実行"));
      EXPECT_EQ(box["caption"].toString(), QString::fromUtf8("未設定"));
    }
    // The row's name decides what is expected here: only the name containing "no language" calls
    // for the rejected value to appear on the error stream. Renaming that row would turn the check
    // round.
    EXPECT_EQ(run.err.contains("klingon"), QString(row.name).contains("no language"))
        << run.err.toStdString();
  }
}

// Covers a language the program does not have and an option with its value missing. Unlike an
// unusable variable, which is passed over, either one ends the program with code 2 and a message.
TEST(Language, AnUnknownLanguageOnTheCommandLineIsAUsageError) {
  ScriptWorkspace ws;
  for (const QStringList& args : {QStringList{"--lang", "fr"}, QStringList{"--lang"}}) {
    const ProgramRun run = ws.Run(args);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains("--lang") || run.err.contains("language"))
        << run.err.toStdString();
  }
}

// Every text of a dump, with where it stands.
void CollectTexts(const QJsonValue& v, const QString& where, QStringList& out) {
  // Walks the JSON tree depth first. toArray and toObject return empty containers for a value of
  // another type, so a string passes through both loops without a turn, and numbers, booleans and
  // nulls add nothing. The status "Ready" is collected as "/status: Ready", so a failed check
  // shows where the text stands.
  if (v.isString()) out << where + ": " + v.toString();
  const QJsonArray array = v.toArray();
  for (int i = 0; i < array.size(); ++i)
    CollectTexts(array[i], where + "/" + QString::number(i), out);
  const QJsonObject object = v.toObject();
  for (auto it = object.begin(); it != object.end(); ++it)
    CollectTexts(it.value(), where + "/" + it.key(), out);
}

TEST(Language, AWholeEnglishExperimentShowsNoJapanese) {
  ScriptWorkspace ws;
  // Each dump is taken while its dialog or pane text is still up, since the later lines replace
  // them. One dump at the end would miss most of the texts.
  ws.Write("test.script",
           "command 32771\n"  // a refusal before any setup: a message box
           "command 132\n"    // route search: no data file named yet, a second box
           "click 1034\n"
           "click 1017\n"
           "click 1024\n"  // then a generated network and the solver
           "dump setup.json\n"
           "click 1017\n"
           "wait-solver\n"
           "command 32774\n"  // place the nodes, send the packets
           "command 32771\n"
           "tick 5\n"
           "select 3\n"  // the route to node 3 in the message pane
           "dump view.json\n"
           "command 131\n"  // the solve conditions
           "dump status.json\n"
           "click 1\n"
           "command 134\n"  // node information
           "dump info.json\n"
           "click 1\n"
           "command 133\n"  // the target search
           "type 1022 4\n"
           "click 1021\n"
           "wait-solver\n"
           "dump out.json\n");
  const ProgramRun run = ws.Run({"--lang", "en", "--script", "test.script"}, {"QOS_SEED=11"});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  for (const char* dump : {"setup.json", "view.json", "status.json", "info.json", "out.json"}) {
    SCOPED_TRACE(dump);
    QStringList texts;
    CollectTexts(ws.Dump(dump), "", texts);
    // A dump that is missing or empty would make the loop below pass without checking anything.
    ASSERT_FALSE(texts.isEmpty());
    for (const QString& t : texts) EXPECT_FALSE(HasJapanese(t)) << t.toStdString();
  }
  EXPECT_EQ(ws.Dump("out.json")["title"].toString(), "Kestrane: single target search");
  const QJsonArray boxes = ws.Dump("setup.json")["messages"].toArray();
  // Exactly two boxes are expected by the time of setup.json: the refusal from command 32771 and
  // the error from the first click on 1017. The size is asserted first because the lines below
  // index the second box.
  ASSERT_EQ(boxes.size(), 2) << QJsonDocument(boxes).toJson().toStdString();
  EXPECT_EQ(boxes[1].toObject()["text"].toString(), "Choose the file to use");
  EXPECT_EQ(boxes[1].toObject()["caption"].toString(), "Error");
}

}  // namespace
