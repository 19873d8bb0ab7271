// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <memory>

#include "app/main_frame.h"
#include "app/tarvik_app.h"
#include "app/tarvik_doc.h"
#include "data/app_context.h"
#include "platform/framework/env.h"
#include "platform/framework/message_box.h"
#include "platform/framework/process.h"
#include "platform/framework/status_bar.h"
#include "platform/os/profile.h"
#include "view/tarvik_view.h"

namespace {

// Drives the whole desktop program through its Qt widgets in a temporary directory, against a
// recording environment that keeps message boxes, launches and file requests for inspection. A
// test starts the application through the fixture, sends it commands, keys or pointer moves, then
// compares the window, the message pane, the document and the shared state in the context. Answers
// for file requests have to be queued in the environment before the command that asks for them.
// The current directory belongs to the whole process, so the fixture moves it on entry and puts it
// back on exit. The context test needs no running application and works on contexts of its own.
class AppTest : public ::testing::Test {
 protected:
  // The old directory is captured in the initialiser list, before the body moves to the temporary
  // one. The body runs after app_ is constructed, so fakeStart is set in time for InitInstance but
  // not for the application's constructor.
  AppTest() : oldDir_(QDir::currentPath()) {
    env_.fakeStart = true;
    QDir::setCurrent(dir_.path());
  }
  // The body runs before the members are destroyed, so the process has left the temporary
  // directory by the time dir_ removes it; some platforms refuse to remove a current directory.
  ~AppTest() override { QDir::setCurrent(oldDir_); }

  // Only for start-ups that are meant to succeed: the expectation does not stop the test, and the
  // frame is dereferenced at once. A test of a failing start calls InitInstance itself.
  CMainFrame& Start(const QString& file = {}) {
    CTarvikApp::Options options;
    options.fileName = file;
    EXPECT_TRUE(app_.InitInstance(options));
    return *app_.MainFrame();
  }
  // Built from dir_ rather than the current directory, so it still names the same file after a
  // command has moved the current directory.
  QString Path(const QString& name) const { return QDir(dir_.path()).filePath(name); }
  // A failed assertion returns from this helper only, and the calling test goes on. The file is
  // closed, and so flushed, when f goes out of scope.
  void Write(const QString& name, const QByteArray& bytes) {
    QFile f(Path(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  // A file that cannot be opened reads as empty, so a comparison with non-empty bytes fails for a
  // missing file as well as for an emptied one.
  QByteArray Read(const QString& name) {
    QFile f(Path(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  // Members are built in this order and destroyed in reverse: the context refers to env_ and the
  // application to context_, so each must outlive the one after it.
  platform::RecordingEnv env_;
  AppContext context_{env_};
  QTemporaryDir dir_;
  QString oldDir_;
  CTarvikApp app_{context_};
};

// A context works in the environment it is given, which it gives the program's choices; two
// contexts at once keep apart, each with a state and tables of its own, all at zero.
TEST(AppContext, WorksInTheEnvironmentItIsGivenAndStartsEmpty) {
  platform::RecordingEnv outerEnv, innerEnv;
  {
    const auto outer = std::make_unique<AppContext>(outerEnv);
    EXPECT_EQ(&outer->env, &outerEnv);
    EXPECT_FALSE(outerEnv.Choices().programs.empty());
    // Non-zero marks go into the outer context first; storage shared between the two would show up
    // in the inner one as 7, 5 or 3 instead of 0.
    outer->app.m_nNodeCount = 7;
    outer->g_nodes[3].x = 5;
    outer->g_nLayoutState = 3;
    {
      const auto inner = std::make_unique<AppContext>(innerEnv);
      EXPECT_EQ(&inner->env, &innerEnv);
      platform::MessageBox(inner->env, "inner", "Tarvik");
      EXPECT_EQ(innerEnv.Messages().size(), 1u);
      EXPECT_TRUE(outerEnv.Messages().empty()) << "a box goes to its own context's environment";
      EXPECT_EQ(inner->app.m_nNodeCount, 0);
      EXPECT_EQ(inner->g_nodes[3].x, 0);
      const auto* bytes = reinterpret_cast<const unsigned char*>(inner->g_nodes);
      EXPECT_TRUE(std::all_of(bytes, bytes + sizeof inner->g_nodes, [](auto b) { return b == 0; }))
          << "the whole node table";
      EXPECT_EQ(inner->g_nLayoutState, 0);
      EXPECT_EQ(inner->g_bBitmapLoaded, 0);
    }
    // Checked once the inner context is gone, so neither its construction nor its destruction may
    // reset the outer one.
    EXPECT_EQ(outer->app.m_nNodeCount, 7);
  }
}

QStringList BarTexts(QMenuBar* bar) {
  QStringList texts;
  for (QAction* a : bar->actions()) texts << a->text();
  return texts;
}

// Items that open a submenu are passed over. An item without data reads as 0, so 0 is no usable
// command here; when nothing matches, the result is null.
QAction* ActionFor(QWidget* root, int command) {
  for (QAction* a : root->findChildren<QAction*>())
    if (!a->menu() && a->data().toInt() == command) return a;
  return nullptr;
}

TEST_F(AppTest, StartsMaximisedTitledWithItsMenuAndAZeroState) {
  CMainFrame& frame = Start();
  EXPECT_EQ(frame.GetWindowText(), "Kestrane");
  EXPECT_TRUE(frame.isMaximized());
  EXPECT_EQ(frame.MessagePaneText(), "ﾚﾃﾞｨ");
  EXPECT_EQ(BarTexts(frame.menuBar()),
            (QStringList{"ﾌｧｲﾙ(&F)", "表示(&V)", "実行(&R)", "ノード配置、再配置(&N)",
                         "パケット(&P)", "ノード情報(&J)", "", "解法状況(&C)", "ﾍﾙﾌﾟ(&H)"}));
  // Index 1 is 表示, the second entry of the list compared just above.
  QMenu* view = frame.menuBar()->actions()[1]->menu();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(BarTexts(reinterpret_cast<QMenuBar*>(view)),
            (QStringList{"ｽﾃｰﾀｽ ﾊﾞｰ(&S)", "リフレッシュ(&R)", "ノード情報表示(&J)", "解像度(&D)"}));
  const AppState& s = context_.app;
  EXPECT_EQ(s.m_nResolution + s.m_nNodeCount + s.m_nLinkCount + s.m_bTargetMode + s.m_bNoSolution +
                s.m_bNeedsPlacement,
            0);
  EXPECT_TRUE(s.m_strGraphFile.empty());
  EXPECT_EQ(&frame.View()->m_context.app, &s) << "the view works on the application's state";
  EXPECT_FALSE(frame.UpdateCommand(65535).Enabled()) << "the empty item has no handler";
}

TEST_F(AppTest, KeysThatMustDoNothingChangeNothingAndCtrlSNeverEmptiesAFile) {
  Write("graph.dat", "   1        2  0.500\r\n");
  CMainFrame& frame = Start(Path("graph.dat"));
  frame.activateWindow();
  // Window shortcuts fire only in the active window. Without this wait the keys could do nothing
  // merely because they never arrived.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
  const QString cwd = QDir::currentPath();
  struct Row {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers mods;
  } rows[] = {
      {"Ctrl+S", Qt::Key_S, Qt::ControlModifier},
      {"Ctrl+Z", Qt::Key_Z, Qt::ControlModifier},
      {"Ctrl+X", Qt::Key_X, Qt::ControlModifier},
      {"Ctrl+C", Qt::Key_C, Qt::ControlModifier},
      {"Ctrl+V", Qt::Key_V, Qt::ControlModifier},
      {"Alt+Backspace", Qt::Key_Backspace, Qt::AltModifier},
      {"Shift+Delete", Qt::Key_Delete, Qt::ShiftModifier},
      {"Ctrl+Insert", Qt::Key_Insert, Qt::ControlModifier},
      {"Shift+Insert", Qt::Key_Insert, Qt::ShiftModifier},
      {"F6", Qt::Key_F6, Qt::NoModifier},
      {"Shift+F6", Qt::Key_F6, Qt::ShiftModifier},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    QTest::keyClick(&frame, row.key, row.mods);
    EXPECT_EQ(frame.GetWindowText(), "Kestrane");
    EXPECT_EQ(QDir::currentPath(), cwd);
    EXPECT_TRUE(env_.Messages().empty());
    EXPECT_TRUE(env_.Launches().empty());
    EXPECT_TRUE(env_.fileRequests.empty());
  }
  EXPECT_EQ(Read("graph.dat"), "   1        2  0.500\r\n");
  // The keys do arrive: Ctrl+O asks for a file.
  QTest::keyClick(&frame, Qt::Key_O, Qt::ControlModifier);
  // The loop has shown the list empty after each key, so the one request comes from Ctrl+O.
  EXPECT_EQ(env_.fileRequests.size(), 1u);
}

TEST_F(AppTest, CtrlOMovesTheCurrentDirectoryAndEntersTheRecentFileListOnly) {
  CMainFrame& frame = Start();
  QDir(dir_.path()).mkdir("data dir");
  Write("data dir/picked.dat", "x");
  env_.fileAnswers = {Path("data dir/picked.dat")};
  EXPECT_TRUE(frame.SendCommand(57601));
  EXPECT_EQ(QDir::currentPath(), Path("data dir"));
  EXPECT_EQ(app_.Document()->GetPathName(), Path("data dir/picked.dat"));
  EXPECT_EQ(platform::RecentFiles().value(0), Path("data dir/picked.dat"));
  EXPECT_EQ(frame.GetWindowText(), "Kestrane");
  EXPECT_EQ(env_.fileRequests.at(0).filter, "All Files (*.*)|*.*||");
  // Cancelling changes nothing.
  env_.fileAnswers = {std::nullopt};
  frame.SendCommand(57601);
  EXPECT_EQ(QDir::currentPath(), Path("data dir"));
}

TEST_F(AppTest, TheStatusBarSwitchHidesAndShowsItWithItsCheckMark) {
  CMainFrame& frame = Start();
  EXPECT_TRUE(frame.UpdateCommand(59393).Checked());
  frame.SendCommand(59393);
  // isHidden tells whether the bar itself was hidden, whatever the state of the frame around it.
  EXPECT_TRUE(frame.StatusBar()->isHidden());
  EXPECT_FALSE(frame.UpdateCommand(59393).Checked());
  frame.SendCommand(59393);
  EXPECT_FALSE(frame.StatusBar()->isHidden());
  EXPECT_TRUE(frame.UpdateCommand(59393).Checked());
}

TEST_F(AppTest, HighlightedItemsShowTheirPromptAndTheIdleTextComesBack) {
  CMainFrame& frame = Start();
  struct Row {
    int command;
    const char* prompt;
  } rows[] = {{131, "初期情報の設定"},
              {134, ""},
              {32778, ""},
              {32777, "パケットのパスの再描画"},
              {57664, "ﾌﾟﾛｸﾞﾗﾑの情報、ﾊﾞｰｼﾞｮﾝそして著作権を表示"}};
  // The order of rows matters: 131 leaves a text in the pane, so 134 with its empty prompt has to
  // clear it, not just leave it alone.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.command);
    QAction* action = ActionFor(&frame, row.command);
    ASSERT_NE(action, nullptr);
    action->hover();
    EXPECT_EQ(frame.MessagePaneText(), QString::fromUtf8(row.prompt));
  }
  QMenu* view = frame.menuBar()->actions()[1]->menu();
  // popup returns at once, where exec would block. The hover puts a non-empty prompt in the pane,
  // so the idle text can only come back through the hiding of the menu.
  view->popup(QPoint(0, 0));
  ActionFor(&frame, 32777)->hover();
  view->hide();
  EXPECT_EQ(frame.MessagePaneText(), "ﾚﾃﾞｨ");
}

// Real key and pointer events: whenever no menu item is highlighted any more, the pane shows
// the idle text again.
TEST_F(AppTest, TheIdleTextComesBackAfterKeysAndThePointerLeaveTheMenus) {
  CMainFrame& frame = Start();
  frame.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
  frame.activateWindow();
  // The native window exists once the frame is shown. Events sent to it take Qt's normal route to
  // menus and widgets, instead of going straight to one widget.
  QWindow* window = frame.windowHandle();
  QMenuBar* bar = frame.menuBar();
  // Runs the event loop for 20 ms so that queued events are handled before the pane is read.
  auto settle = [] { QTest::qWait(20); };
  // A command that no bar item carries falls back to the title of the 表示 menu; a null point means
  // that neither was found.
  auto barPoint = [&](int command) {
    for (QAction* a : bar->actions())
      if (a->data().toInt() == command) return bar->mapTo(&frame, bar->actionGeometry(a).center());
    for (QAction* a : bar->actions())
      if (a->menu() && a->text().startsWith(QString::fromUtf8("表示")))
        return bar->mapTo(&frame, bar->actionGeometry(a).center());
    return QPoint();
  };
  const QPoint inView = frame.View()->mapTo(&frame, frame.View()->rect().center());

  // Alt+V opens 表示, the first Escape closes it, the second leaves the bar.
  QTest::keyClick(window, Qt::Key_V, Qt::AltModifier);
  settle();
  QTest::keyClick(window, Qt::Key_Escape);
  settle();
  QTest::keyClick(window, Qt::Key_Escape);
  settle();
  EXPECT_EQ(frame.MessagePaneText(), "ﾚﾃﾞｨ") << "after Alt+V, Escape, Escape";

  // The pointer over a command item of the bar itself shows its prompt, then leaves the bar.
  for (int command : {32774, 131, -1}) {
    SCOPED_TRACE(command);
    const QPoint over = barPoint(command);
    ASSERT_FALSE(over.isNull());
    QTest::mouseMove(window, over);
    settle();
    // Only this item must visibly change the pane; for the others just the return to the idle text
    // is checked.
    if (command == 32774) {
      EXPECT_NE(frame.MessagePaneText(), "ﾚﾃﾞｨ") << "the prompt is shown";
    }
    QTest::mouseMove(window, inView);
    settle();
    EXPECT_EQ(frame.MessagePaneText(), "ﾚﾃﾞｨ");
  }

  // A message the program put in the pane comes back after a prompt, until the next command.
  const QString message = QString::fromUtf8("qos.exe は終了コード 1 で終了しました");
  env_.ShowInMessagePane(message);
  QTest::mouseMove(window, barPoint(32774));
  settle();
  EXPECT_NE(frame.MessagePaneText(), message);
  QTest::mouseMove(window, inView);
  settle();
  EXPECT_EQ(frame.MessagePaneText(), message);
  // The pointer already rests in the view, so no prompt covers the message and the command alone
  // must bring back the idle text.
  frame.SendCommand(32777);
  EXPECT_EQ(frame.MessagePaneText(), "ﾚﾃﾞｨ");
}

TEST_F(AppTest, CtrlNReinitialisesTheDocumentAndRepaintsTheViewOnly) {
  Write("doc.dat", "x");
  CMainFrame& frame = Start(Path("doc.dat"));
  context_.app.m_nNodeCount = 7;
  // Uses up the paint left over from start-up, so that a pending one afterwards comes from the
  // command.
  frame.View()->ServePendingPaint();
  frame.SendCommand(57600);
  EXPECT_TRUE(app_.Document()->GetPathName().isEmpty());
  EXPECT_TRUE(frame.View()->HasPendingPaint());
  // The 7 set above survives: a new document leaves the application's state as it was.
  EXPECT_EQ(context_.app.m_nNodeCount, 7);
  EXPECT_EQ(frame.GetWindowText(), "Kestrane");
}

TEST_F(AppTest, AFileOnTheCommandLineThatCannotBeOpenedEndsStartUp) {
  CTarvikApp::Options options;
  options.fileName = Path("missing.dat");
  EXPECT_FALSE(app_.InitInstance(options));
  // Stops the test here if there is no message, since the next line indexes the first one.
  ASSERT_EQ(env_.Messages().size(), 1u);
  EXPECT_EQ(env_.Messages()[0].caption, "Tarvik");
  EXPECT_EQ(app_.MainFrame(), nullptr);
}

}  // namespace
