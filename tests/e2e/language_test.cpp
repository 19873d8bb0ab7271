// The interface's language: Japanese unless the command line, KESTRANE_LANG or the profile key
// Settings/Language asks for English, in that order; the locale plays no part.
#include <gtest/gtest.h>

#include <QJsonArray>

#include "script_runner.h"

namespace {

TEST(Language, TheCommandLineThenTheVariableThenTheProfileChoose) {
  struct Row {
    const char* name;
    QStringList args;
    QStringList env;
    const char* profile;  // Settings/Language, or nullptr for none
    bool english;
  };
  const Row rows[] = {
      {"nothing chosen, an English locale", {}, {"LANG=en_US.UTF-8", "LC_ALL=en_US.UTF-8"}, nullptr, false},
      {"--lang en", {"--lang", "en"}, {}, nullptr, true},
      {"--lang=en_GB.UTF-8", {"--lang=en_GB.UTF-8"}, {}, nullptr, true},
      {"the variable", {}, {"KESTRANE_LANG=en"}, nullptr, true},
      {"the profile", {}, {}, "en", true},
      {"the command line beats the variable", {"--lang", "ja"}, {"KESTRANE_LANG=en"}, nullptr, false},
      {"the variable beats the profile", {}, {"KESTRANE_LANG=ja"}, "en", false},
      {"an empty variable is no choice", {}, {"KESTRANE_LANG="}, "en", true},
      {"a variable naming no language is passed over", {}, {"KESTRANE_LANG=klingon"}, "en", true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ScriptWorkspace ws;
    if (row.profile) {
      QDir(ws.Path("profile")).mkdir("Local AppWizard-Generated Applications");
      ws.Write("profile/Local AppWizard-Generated Applications/Tarvik.conf",
               QByteArray("[Settings]\nLanguage=") + row.profile + "\n");
    }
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
      EXPECT_EQ(d["dialog"]["caption"].toString(), QString::fromUtf8("経路探索用ファイル設定及び実行"));
      EXPECT_EQ(box["caption"].toString(), QString::fromUtf8("未設定"));
    }
    EXPECT_EQ(run.err.contains("klingon"), QString(row.name).contains("no language"))
        << run.err.toStdString();
  }
}

TEST(Language, AnUnknownLanguageOnTheCommandLineIsAUsageError) {
  ScriptWorkspace ws;
  for (const QStringList& args : {QStringList{"--lang", "fr"}, QStringList{"--lang"}}) {
    const ProgramRun run = ws.Run(args);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains("--lang") || run.err.contains("language")) << run.err.toStdString();
  }
}

}  // namespace
