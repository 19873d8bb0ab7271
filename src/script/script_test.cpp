// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QResizeEvent>
#include <QTemporaryDir>
#include <QWidget>
#include <utility>
#include <vector>

#include "app/main_frame.h"
#include "app/tarvik_app.h"
#include "res/dialog_ids.h"
#include "res/resource_ids.h"
#include "script/script_env.h"
#include "script/script_line.h"
#include "script/script_runner.h"
#include "script/script_verbs.h"

namespace {

// Tests script lines in stages: parsing and argument checks on plain text, then the table of line
// types, then whole scripts run against a real CTarvikApp. The text and table tests need no
// application; the later ones build an environment, a context and the application, and start it
// with a screen of 1280 by 1024. A script is judged by its exit status, its error text and the
// JSON it dumped. Each call of the fixture's Run makes a new runner on the same application, so
// what one script changed there is still there for the next.
TEST(ScriptLine, SplitsVerbArgumentsAndTheFreeTextEachVerbTakes) {
  // The arguments are split at blanks with empty pieces dropped, while rest keeps its inner blanks
  // and loses only the outer ones: "type 1000  two  words " has the arguments 1000, two and words,
  // but the text "two  words".
  struct Row {
    const char* name;
    const char* text;
    const char* verb;
    QStringList args;
    const char* rest;
  } rows[] = {
      {"text after the control id",
       "type 1000  two  words ",
       "type",
       {"1000", "two", "words"},
       "two  words"},
      {"a path with blanks", "snapshot my net.png", "snapshot", {"my", "net.png"}, "my net.png"},
      {"dump path", "  dump state.json", "dump", {"state.json"}, "state.json"},
      {"pick cancel", "pick cancel", "pick", {"cancel"}, "cancel"},
      {"no arguments", "tick", "tick", {}, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::optional<ScriptLine> line = ParseScriptLine(row.text, 7);
    ASSERT_TRUE(line.has_value());
    // The number is handed in by the caller and only carried along; the parser sees one line and
    // cannot count.
    EXPECT_EQ(line->number, 7);
    EXPECT_EQ(line->verb, row.verb);
    EXPECT_EQ(line->args, row.args);
    EXPECT_EQ(line->rest, row.rest);
  }
  // Blank lines and notes give no line at all, also when blanks stand before the #.
  for (const char* skipped : {"", "   ", "# command 132", "  # a note"})
    EXPECT_FALSE(ParseScriptLine(skipped, 1).has_value()) << '"' << skipped << '"';
}

// Parsing has to succeed for every row here, even "bogus 1": an unknown word or a bad argument is
// reported by CheckScriptLine, not by the parser.
TEST(ScriptLine, ChecksTheArgumentsOfEachLineType) {
  struct Row {
    const char* text;
    const char* reason;  // empty: the line may run
  } rows[] = {
      {"command 132", ""},
      {"bogus 1", "unknown line type \"bogus\""},
      {"command", "\"command\" needs more arguments"},
      {"command 1 2", "\"command\" takes at most 1 argument(s)"},
      {"command x", "\"x\" is not a number"},
      {"slider 1003 x", "\"x\" is not a number"},
      {"slider 1003 5", ""},
      {"type 1000 any text at all", ""},
      {"tick", ""},
      {"tick 0", ""},
      {"tick -1", "tick needs a count of 0 or more"},
      {"wait-solver", ""},
      {"wait-solver 0.5", ""},
      {"wait-solver -1", "\"-1\" is not a number of seconds"},
      {"wait-solver soon", "\"soon\" is not a number of seconds"},
      {"sleep", "\"sleep\" needs more arguments"},
      {"sleep 0.25", ""},
      {"sleep -1", "\"-1\" is not a number of seconds"},
      {"snapshot", "\"snapshot\" needs more arguments"},
  };
  for (const Row& row : rows) {
    const std::optional<ScriptLine> line = ParseScriptLine(row.text, 1);
    ASSERT_TRUE(line.has_value()) << row.text;
    EXPECT_EQ(CheckScriptLine(*line), row.reason) << row.text;
  }
}

// Comparing addresses makes the lookup return the table's own entry. A name used twice fails here
// as well, since FindScriptVerb stops at the first match.
TEST(ScriptVerbs, EveryLineTypeHasOneEntryWithAnAction) {
  QStringList names;
  for (const ScriptVerb& v : ScriptVerbs()) {
    EXPECT_NE(v.run, nullptr) << v.name;
    EXPECT_FALSE(names.contains(v.name)) << v.name << " twice";
    EXPECT_EQ(FindScriptVerb(v.name), &v);
    names << v.name;
  }
  // A lower bound, not the full table: "sleep" and the features' verbs are not listed.
  for (const char* name :
       {"command", "click", "slider", "type", "pick", "tick", "wait-solver", "snapshot", "dump"})
    EXPECT_TRUE(names.contains(name)) << name;
  EXPECT_EQ(FindScriptVerb("Command"), nullptr);
}

// The sizes the main window and the view take while script mode starts the application.
class ResizeLog : public QObject {
 public:
  // In order of arrival. The pointers are only compared, never followed.
  std::vector<std::pair<const QObject*, QSize>> sizes;
  // Repeats are kept, so a widget laid out twice at one size gives two entries.
  std::vector<QSize> Of(const QWidget* widget) const {
    std::vector<QSize> of;
    for (const auto& [who, size] : sizes)
      if (who == widget) of.push_back(size);
    return of;
  }
  // As a filter on the application object it sees other objects' events too; returning false lets
  // each one go on to its receiver.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Resize)
      sizes.emplace_back(watched, static_cast<QResizeEvent*>(event)->size());
    return false;
  }
};

// The window takes the screen that script mode stands in for before it is shown: it is laid
// out at that size only, not first at the offscreen platform's own screen and then again.
TEST(ScriptStart, TheWindowTakesTheScreenGivenBeforeItIsShown) {
  ScriptEnv env;
  AppContext context{env};
  CTarvikApp app{context};
  ResizeLog log;
  // Installed before InitInstance, so that the sizes taken during the start are caught.
  qApp->installEventFilter(&log);
  CTarvikApp::Options options;
  options.screenSize = QSize(1280, 1024);
  ASSERT_TRUE(app.InitInstance(options));
  qApp->removeEventFilter(&log);
  const CMainFrame* frame = app.MainFrame();
  EXPECT_TRUE(frame->isVisible());
  EXPECT_EQ(frame->geometry().size(), QSize(1280, 1024));
  // The whole list is compared, not just the last size: an earlier layout at another size would
  // stand in front and fail the test.
  EXPECT_EQ(log.Of(frame), std::vector<QSize>{QSize(1280, 1024)});
  const std::vector<QSize> view = log.Of(frame->centralWidget());
  ASSERT_EQ(view.size(), 1u);
  EXPECT_EQ(view[0].width(), 1280);
}

// The real application in script mode, in a private folder.
class ScriptRun : public ::testing::Test {
 protected:
  // oldDir_ is read before the body changes the directory, and the change comes before
  // InitInstance so that the start already happens in the private folder.
  ScriptRun() : oldDir_(QDir::currentPath()) {
    env_.fakeStart = true;
    QDir::setCurrent(dir_.path());
    CTarvikApp::Options options;
    options.screenSize = QSize(1280, 1024);
    EXPECT_TRUE(app_.InitInstance(options));
  }
  // The body runs before the members are destroyed, so the process has left the folder by the time
  // dir_ removes it.
  ~ScriptRun() override { QDir::setCurrent(oldDir_); }

  // The runner is gone when this returns, so its error text is copied to error_ first.
  int Run(const QStringList& lines) {
    ScriptRunner runner(app_, env_, "t.script", lines, dir_.path());
    const int status = runner.Run();
    error_ = runner.ErrorMessage();
    return status;
  }
  // A file that cannot be opened fails the test but does not stop it; the result is then an empty
  // object.
  QJsonObject ReadDump(const QString& name) {
    QFile f(QDir(dir_.path()).filePath(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
    return QJsonDocument::fromJson(f.readAll()).object();
  }

  // Built in this order and destroyed in reverse, so app_ goes before the folder, the context and
  // the environment.
  ScriptEnv env_;
  AppContext context_{env_};
  QTemporaryDir dir_;
  QString oldDir_;
  CTarvikApp app_{context_};
  QString error_;
};

// The first dump is taken while the dialog is open, the second after the cancel. The blank in "in
// dialog.json" also shows that dump takes the rest of its line as one name.
TEST_F(ScriptRun, LinesActOnTheOpenDialogAndTheDumpShowsIt) {
  const int edit = res::kIdcNodeCountEdit;
  ASSERT_EQ(
      Run({QString("command %1").arg(res::kCmdSearchSetup), QString("type %1 12").arg(edit),
           "dump in dialog.json", QString("click %1").arg(res::kIdCancel), "dump after.json"}),
      0)
      << error_.toStdString();
  const QJsonObject dialog = ReadDump("in dialog.json")["dialog"].toObject();
  EXPECT_EQ(dialog["id"].toInt(), res::kIddSearchSetup);
  EXPECT_EQ(dialog["caption"].toString(), "経路探索用ファイル設定及び実行");
  EXPECT_EQ(dialog["controls"][QString::number(edit)]["text"].toString(), "12");
  EXPECT_EQ(dialog["controls"][QString::number(edit)]["kind"].toString(), "edit");
  EXPECT_TRUE(ReadDump("after.json")["dialog"].isNull()) << "the cancel closed it";
}

TEST_F(ScriptRun, TheFirstLineThatCannotRunEndsTheScriptWithItsNumberAndReason) {
  struct Row {
    QStringList lines;
    const char* error;
  } rows[] = {
      {{"# a note", "tick -1", "dump never.json"}, "t.script:2: tick needs a count of 0 or more"},
      {{"pick cancel"}, "t.script:1: \"pick\" without an open-file dialog before it"},
      {{"type 1000 x"}, "t.script:1: \"type\" needs an open dialog"},
      {{"command 1"}, "t.script:1: no part of the program handles command 1"},
      {{QString("command %1").arg(res::kCmdSearchSetup), "click 4242"},
       "t.script:2: the dialog has no control 4242"},
      {{QString("command %1").arg(res::kCmdSearchSetup), "slider 1000 3"},
       "t.script:2: control 1000 is not a trackbar"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(Run(row.lines), 1) << row.error;
    EXPECT_EQ(error_, row.error);
  }
  EXPECT_FALSE(QFile::exists(QDir(dir_.path()).filePath("never.json")));
}

// With the packet timer not set, the loop of tick ends before its first round, and the line still
// counts as run.
TEST_F(ScriptRun, TicksWithoutPacketsDoNothingAndSucceed) {
  EXPECT_EQ(Run({"tick", "tick 5", "dump d.json"}), 0) << error_.toStdString();
  EXPECT_FALSE(ReadDump("d.json")["view"].toObject()["timer1"].toBool());
}

}  // namespace
