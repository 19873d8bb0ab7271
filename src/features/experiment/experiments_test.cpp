// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/experiment/experiments.h"
#include "features/experiment/recent_experiments.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFileInfo>
#include <QTest>

#include "features/common/feature_test_fixture.h"
#include "features/reading/route_reading.h"

namespace view_testing {
namespace {

// Drives the experiment actions through the feature fixture: mouse events sent to the view, calls
// on the feature object and entries run from its action list. Each test makes real folders under
// the fixture's directory and checks the node table, the current directory, the pane text, the
// drawn surface or the profile. Open must come before anything that needs placed nodes, and Paint
// before pixels or images are compared. The current directory and the profile outlive a single
// call, so the order of opens within a test matters.
constexpr char kGraph[] = "   1        2  0.500\r\n   2        3  0.250\r\n";
constexpr char kRoute[] = "   2        1  0.500\r\n   3        2  0.750\r\n";

// Holds the last text sent to the message pane, so a check on Pane() must directly follow the call
// whose message it wants.
class ExperimentsTest : public FeatureTest {
 protected:
  features::Experiments& experiments_ = features_.experiments;

  // A folder of its own with a three-node experiment in it.
  QString Folder(const char* name, const char* route = kRoute) {
    // Calling this again with the same name rewrites the three data files but leaves other files
    // there, such as a saved manifest, in place.
    const QString path = QString::fromStdString(dir_.Path(name));
    QDir().mkpath(path);
    WriteIn(path, "condition.dat", "0003 0002 1 1 2");
    WriteIn(path, "graph.dat", kGraph);
    WriteIn(path, "route.dat", route);
    return path;
  }
  static void WriteIn(const QString& folder, const char* name, const QByteArray& bytes) {
    QFile f(QDir(folder).filePath(name));
    // A fatal assertion returns from this helper only, so the calling test runs on after a failed
    // write, already marked as failed.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
  }
  QString Pane() const { return pane_; }
  void SetUp() override {
    env_.SetMessagePane([this](const QString& t) { pane_ = t; });
  }
  // A point 7 pixels inside the node's stored position on both axes. It is in surface pixels, so
  // it serves as a mouse position only while the view is neither zoomed nor panned.
  QPoint IconCentre(int n) const {
    return QPoint(static_cast<int>(g_nodes[n].x) + 7, static_cast<int>(g_nodes[n].y) + 7);
  }
  void Drag(QPoint from, QPoint to) {
    QTest::mousePress(view_.get(), Qt::LeftButton, {}, from);
    // The event is built by hand to carry the left button as held: in a move, Qt reports no
    // changed button and lists the held ones separately. One move covers the whole distance.
    QMouseEvent move(QEvent::MouseMove, QPointF(to), QPointF(), Qt::NoButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(view_.get(), &move);
    QTest::mouseRelease(view_.get(), Qt::LeftButton, {}, to);
    Paint();
  }

 private:
  QString pane_;
};

TEST_F(ExperimentsTest, DraggingANodeMovesItAndTheViewDrawsItThereAsAnyLayout) {
  ASSERT_TRUE(experiments_.Open(Folder("a")));
  Paint();
  // Kept before the drag, because g_nodes is the live table and changes with it.
  const double x = g_nodes[1].x, y = g_nodes[1].y;
  Drag(IconCentre(1), IconCentre(1) + QPoint(100, 50));
  EXPECT_EQ(g_nodes[1].x, x + 100);
  EXPECT_EQ(g_nodes[1].y, y + 50);
  ASSERT_TRUE(reading_.Selection());
  EXPECT_EQ(reading_.Selection()->node, 1) << "the press selected the node, as a click does";
  // The node now stands at (x + 100, y + 50), so this pixel is 7 to the right of and 1 below its
  // new position.
  EXPECT_EQ(Pixel(static_cast<int>(x) + 107, static_cast<int>(y) + 51), kBlack) << "its ring";
  const QImage dragged = view_->SurfaceImage();
  // The same position reached by the script line draws the same picture.
  QString error;
  // The node goes back first and the picture must differ. Otherwise the equality below would hold
  // even if MoveNode did nothing.
  ASSERT_TRUE(experiments_.MoveNode(1, static_cast<int>(x), static_cast<int>(y), &error));
  Paint();
  EXPECT_NE(view_->SurfaceImage(), dragged);
  ASSERT_TRUE(
      experiments_.MoveNode(1, static_cast<int>(x) + 100, static_cast<int>(y) + 50, &error));
  Paint();
  EXPECT_EQ(view_->SurfaceImage(), dragged);
}

TEST_F(ExperimentsTest, AClickOnANodeOnlySelectsItAndADragOnEmptySpaceStillPans) {
  ASSERT_TRUE(experiments_.Open(Folder("a")));
  Paint();
  const double x = g_nodes[2].x;
  // One pixel each way stays below the distance that turns a press into a drag, so the node keeps
  // its place but is still selected.
  Drag(IconCentre(2), IconCentre(2) + QPoint(1, 1));
  EXPECT_EQ(g_nodes[2].x, x) << "a hand's tremble is a click";
  EXPECT_EQ(reading_.Selection()->node, 2);
  view_->ZoomAt(2, QPointF(0, 0));
  const platform::Viewport before = view_->GetViewport();
  // The press lands away from the nodes, so the same gesture shifts the viewport and leaves the
  // node's stored position alone.
  Drag(QPoint(1010, 700), QPoint(900, 600));
  EXPECT_NE(view_->GetViewport().dx, before.dx) << "a pan";
  EXPECT_EQ(g_nodes[2].x, x);
}

TEST_F(ExperimentsTest, MovingANodeNeedsAPlacedNodeAndAPositionOnTheSurface) {
  QString error;
  // Asked before any Open, when there is no valid node range to report, hence a message different
  // from those below.
  EXPECT_FALSE(experiments_.MoveNode(1, 10, 10, &error));
  EXPECT_EQ(error, "no nodes are placed");
  ASSERT_TRUE(experiments_.Open(Folder("a")));
  // Each row breaks one limit: nodes 0 and 4 lie just outside 1 to 3, and -1 and 40000 lie on
  // either side of the coordinate range.
  const std::tuple<int, int, int, const char*> refused[] = {
      {0, 1, 1, "node 0 is not placed (1 to 3)"},
      {4, 1, 1, "node 4 is not placed (1 to 3)"},
      {1, -1, 1, "a position is whole pixels from 0 to 32767"},
      {1, 1, 40000, "a position is whole pixels from 0 to 32767"},
  };
  for (const auto& [n, px, py, why] : refused) {
    EXPECT_FALSE(experiments_.MoveNode(n, px, py, &error));
    EXPECT_EQ(error, why);
  }
}

TEST_F(ExperimentsTest, AFolderThatCannotBeOpenedChangesNothing) {
  ASSERT_TRUE(experiments_.Open(Folder("a")));
  // A copy, not a reference, so the fields can be compared after each refused Open.
  const AppState before = App();
  const double x = g_nodes[3].x;
  const QString cwd = QDir::currentPath();
  struct Case {
    const char* what;
    const char* manifest;  // nullptr: none, route.dat missing instead
    const char* said;
  };
  // Only the first case lacks a data file. In the others the data files are complete, so the
  // refusal must come from the manifest. The last one names a graph file that does exist, in
  // folder a, so it is refused for its location and not for being absent.
  const Case cases[] = {
      {"a missing file", nullptr, "route.dat を読めません"},
      {"not JSON", "{\"format\": ", "kestrane-experiment.json は JSON ではありません"},
      {"a later version", R"({"format": "kestrane-experiment", "version": 7})",
       "版 7 には対応していません"},
      {"a file outside",
       R"({"format": "kestrane-experiment", "version": 1, "graphFile": "../a/graph.dat"})",
       "フォルダの外のファイルを指しています: ../a/graph.dat"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QString b = Folder("b");
    if (c.manifest)
      WriteIn(b, "kestrane-experiment.json", c.manifest);
    else
      QFile::remove(QDir(b).filePath("route.dat"));
    EXPECT_FALSE(experiments_.Open(b));
    EXPECT_TRUE(Pane().contains(QString::fromUtf8(c.said))) << Pane().toStdString();
    // A successful Open makes its folder the current one, so a refused one must leave the process
    // where it was.
    EXPECT_EQ(QDir::currentPath(), cwd);
    EXPECT_EQ(App().m_nNodeCount, before.m_nNodeCount);
    EXPECT_EQ(App().m_strGraphFile, before.m_strGraphFile);
    EXPECT_EQ(g_nodes[3].x, x);
    // Folder() does not clear old files, so without this the manifest of one case would still be
    // there in the next.
    QDir(b).removeRecursively();
  }
  // The refused folder b must not have entered the recent list. Folder("a") is called here only to
  // get the path again.
  EXPECT_EQ(experiments_.Recent().first(), QDir(Folder("a")).absolutePath());
}

TEST_F(ExperimentsTest, ASaveThatCannotBeWrittenIsSaidAndLeavesWhatWasThere) {
  const QString a = Folder("a");
  ASSERT_TRUE(experiments_.Open(a));
  ASSERT_TRUE(experiments_.Save());
  const QString manifest = QDir(a).filePath("kestrane-experiment.json");
  QFile saved(manifest);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  // These bytes are the reference for the last save of the test.
  const QByteArray before = saved.readAll();
  saved.close();
  // A FIFO or a folder in the manifest's place is refused, without waiting for a reader.
  for (const char* kind : {"fifo", "folder"}) {
    SCOPED_TRACE(kind);
    // The first round removes the saved manifest to free its name. For later rounds the cleanup at
    // the end of the loop has already done so.
    QFile::remove(manifest);
    if (kind == std::string("fifo"))
      ASSERT_EQ(::mkfifo(QFile::encodeName(manifest).constData(), 0600), 0);
    else
      ASSERT_TRUE(QDir().mkdir(manifest));
    EXPECT_FALSE(experiments_.Save());
    EXPECT_TRUE(Pane().startsWith("実験を保存できません")) << Pane().toStdString();
    QFileInfo info(manifest);
    EXPECT_TRUE(info.exists() && !info.isFile()) << "what stood there stays";
    // Of these two removals only one applies to each kind: rmdir takes the folder, remove takes
    // the FIFO, and the other call fails without effect.
    QDir().rmdir(manifest);
    QFile::remove(manifest);
  }
  // A good save again, byte for byte the same experiment.
  ASSERT_TRUE(experiments_.Save());
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  // Saving an unchanged experiment must give identical bytes, so a manifest field that varied from
  // save to save would break this.
  EXPECT_EQ(saved.readAll(), before);
}

TEST_F(ExperimentsTest, RecentFoldersNewestFirstAndAGoneOneIsDroppedWhenChosen) {
  const QString a = Folder("a"), b = Folder("b");
  ASSERT_TRUE(experiments_.Open(a));
  ASSERT_TRUE(experiments_.Open(b));
  // The profile is the test binary's, so earlier tests' folders may follow.
  EXPECT_EQ(experiments_.Recent().mid(0, 2), QStringList({b, a}));
  const std::vector<platform::ViewAction> actions = experiments_.Actions();
  const auto recent = std::find_if(actions.begin(), actions.end(),
                                   [](const auto& act) { return act.text == "最近の実験"; });
  ASSERT_NE(recent, actions.end());
  ASSERT_GE(recent->submenu.size(), 2u);
  // b was opened last and heads the list, which puts a at index 1.
  EXPECT_EQ(recent->submenu[1].text, a);
  // Running the entry opens a again and moves it to the head, so the list then starts with a, b.
  recent->submenu[1].run();
  EXPECT_EQ(QDir::currentPath(), a);
  QDir(b).removeRecursively();
  // The folder is gone from disk but still listed, so the call fails, drops it and leaves a in
  // front.
  EXPECT_FALSE(experiments_.OpenRecent(b));
  EXPECT_EQ(experiments_.Recent().first(), a);
  EXPECT_FALSE(experiments_.Recent().contains(b));
  EXPECT_TRUE(Pane().contains("最近の実験から外しました"));
}

// Another window of the program shares the profile: what it remembered meanwhile stays.
TEST_F(ExperimentsTest, RecentFoldersOfAnotherWindowAreKeptAndShown) {
  const QString a = Folder("a");
  // Written straight to the profile, behind the back of an object that already exists, as another
  // window would do. Open must merge with this list and not overwrite it from memory.
  experiment::SaveRecentExperiments({"/elsewhere/x"});
  ASSERT_TRUE(experiments_.Open(a));
  EXPECT_EQ(experiment::LoadRecentExperiments(), QStringList({a, "/elsewhere/x"}));
  // Changed once more from outside, now with another folder ahead of a, so the submenu is right
  // only if Actions() takes in the profile's current list.
  experiment::SaveRecentExperiments({"/elsewhere/y", a});
  const std::vector<platform::ViewAction> actions = experiments_.Actions();
  const auto recent = std::find_if(actions.begin(), actions.end(),
                                   [](const auto& act) { return act.text == "最近の実験"; });
  ASSERT_NE(recent, actions.end());
  ASSERT_EQ(recent->submenu.size(), 2u);
  EXPECT_EQ(recent->submenu[0].text, "/elsewhere/y");
  // This folder was never listed. Dropping it must write back the other window's entries, not an
  // older list.
  EXPECT_FALSE(experiments_.OpenRecent("/elsewhere/gone"));
  EXPECT_EQ(experiment::LoadRecentExperiments(), QStringList({"/elsewhere/y", a}));
}

TEST_F(ExperimentsTest, TheContextMenuOffersTheExperimentsEntries) {
  QStringList texts;
  for (const platform::ViewAction& a : experiments_.Actions()) texts << a.text;
  // The order matters as well as the texts: the checks below take the first entry as the picker
  // and the last as the automatic placement switch.
  EXPECT_EQ(texts,
            QStringList({"実験を開く…", "実験を保存", "最近の実験", "同じネットワークで再実行",
                         "ソルバーを止める", "実行後に自動配置"}));
  // An action is a snapshot whose checked flag does not follow later changes, so the list is
  // fetched anew after run().
  const auto autoPlace = experiments_.Actions().back();
  EXPECT_TRUE(autoPlace.checkable);
  EXPECT_FALSE(autoPlace.checked) << "off until asked for";
  autoPlace.run();
  EXPECT_TRUE(experiments_.AutoPlace());
  EXPECT_TRUE(experiments_.Actions().back().checked);
  // The picker's folder is opened; a cancelled picker opens nothing.
  env_.folderAnswers = {Folder("a"), std::nullopt};
  // The first prepared answer is the folder. The second, nullopt, stands for a cancelled picker
  // and must leave the current directory as it is.
  experiments_.Actions()[0].run();
  EXPECT_EQ(QDir::currentPath(), Folder("a"));
  experiments_.Actions()[0].run();
  EXPECT_EQ(QDir::currentPath(), Folder("a"));
}

}  // namespace
}  // namespace view_testing
