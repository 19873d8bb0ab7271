// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the routes in the view: tooltips, the selection and the route export agree with the
// route files; the layer and the viewport never reach the surface; pause, step and speed; the
// SVG and GraphML exports read back.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonObject>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <vector>

#include "features/common/feature_test_fixture.h"
#include "features/reading/node_highlight.h"
#include "features/reading/node_hover.h"
#include "platform/framework/view_action.h"

namespace view_testing {
namespace {

// Node 5 is linked only by a link that no route uses: the solver found it unreachable.
const std::string kGraph =
    Line(1, 2, "0.5") + Line(2, 3, "0.25") + Line(1, 4, "0.3") + Line(3, 5, "0.9");
// Rows of node, parent and value from node 1: node 3's 0.750 is node 2's 0.500 plus the link's
// 0.25. Node 5 has no row.
const std::string kRoute =
    "False\r\n" + Line(2, 1, "0.500") + Line(3, 2, "0.750") + Line(4, 1, "0.300");
// The same rows without node 4, so that node is reachable in one mode and off the path in the
// other.
const std::string kPath = Line(2, 1, "0.500") + Line(3, 2, "0.750");

// What the tooltip, the selection and the CSV must all say of one node.
struct Expected {
  int node;
  std::vector<int> path;
  // Empty for a node without a route, which is not the same as node 1's 0.
  std::optional<double> value;
  // The whole CSV line: node, parent, hops, value and path.
  const char* csv;
};

class ReadingTest : public FeatureTest {
 protected:
  // Five nodes at fixed places, so that every run has the same picture.
  void PlaceAndSend(bool send = true) {
    // The files must be written before the placement, which reads them.
    Problem(5, 4, kGraph, kRoute);
    Write("condition.dat", "0005 0004 1 1 2");
    Write("path.dat", kPath);
    view_->OnNodePlace();
    const int xy[][2] = {{100, 100}, {300, 120}, {420, 300}, {120, 330}, {600, 420}};
    // Put comes after the placement, so these places are the ones that stand.
    for (int n = 1; n <= 5; ++n) Put(n, xy[n - 1][0], xy[n - 1][1]);
    // A test that must change the mode first leaves the send out and does it itself.
    if (send) view_->OnPacketSend();
    Paint();
  }
  // IconCentre truncates the position first; Put's places are whole numbers, so both give the same
  // point.
  QPointF Centre(int n) { return {g_nodes[n].x + 7, g_nodes[n].y + 7}; }
  QString Tooltip(QPointF at) { return reading_.Hover(at).value_or("(none)"); }
  QString Read(const QString& path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll());
  }
  QString Out(const char* name) { return QString::fromStdString(dir_.Path(name)); }
  // Finds an action by the label it shows at the moment, so the pause entry must be asked for as
  // 再開 while paused. A failed ASSERT or FAIL ends only this helper; the calling test goes on.
  void RunAction(const char* text) {
    for (const platform::ViewAction& a : view_->ContextActions())
      if (a.text == QString::fromUtf8(text)) {
        ASSERT_TRUE(a.enabled) << text;
        return a.run();
      }
    FAIL() << "no action " << text;
  }
  // Compares tooltip, selection and CSV with the expected rows; `offRoute` is the text that a node
  // without a route must show. It leaves the last row's node selected.
  void CheckAgreement(const std::vector<Expected>& rows, const char* offRoute) {
    QString error;
    ASSERT_TRUE(exports_.Export(features::Exports::Kind::Csv, Out("r.csv"), &error))
        << error.toStdString();
    const QStringList csv = Read(Out("r.csv")).split('\n', Qt::SkipEmptyParts);
    // The header and five nodes, even when fewer rows are checked. The header takes index 0, so
    // csv[n] below is node n's line.
    ASSERT_EQ(csv.size(), 6);
    EXPECT_EQ(csv[0], "node,parent,hops,value,path");
    for (const Expected& row : rows) {
      SCOPED_TRACE(row.node);
      const QString tip = Tooltip(Centre(row.node));
      EXPECT_TRUE(tip.startsWith(QString("ノード %1\n").arg(row.node))) << tip.toStdString();
      reading_.Select(row.node);
      ASSERT_TRUE(reading_.Selection());
      EXPECT_EQ(reading_.Selection()->path, row.path);
      EXPECT_EQ(reading_.Selection()->value, row.value);
      EXPECT_EQ(csv[row.node], row.csv);
      // An empty path calls for the off-route text. Node 1 is left out of the other branch, as its
      // tooltip names it the start and gives no path or value.
      if (row.path.empty()) {
        EXPECT_TRUE(tip.contains(QString::fromUtf8(offRoute))) << tip.toStdString();
      } else if (row.node != 1) {
        EXPECT_TRUE(tip.contains(FormatPath(row.path))) << tip.toStdString();
        EXPECT_TRUE(tip.contains(FormatRouteValue(*row.value))) << tip.toStdString();
      }
    }
  }
};

TEST_F(ReadingTest, TooltipsSelectionAndCsvAgreeWithTheRouteFile) {
  PlaceAndSend();
  // For node 3 the file's 0.750 becomes 0.75, with parent 2 and two hops. Node 5 keeps its line,
  // with the four other fields empty.
  CheckAgreement({{1, {1}, 0.0, "1,,0,0,1"},
                  {2, {1, 2}, 0.5, "2,1,1,0.5,1 2"},
                  {3, {1, 2, 3}, 0.75, "3,2,2,0.75,1 2 3"},
                  {4, {1, 4}, 0.3, "4,1,1,0.3,1 4"},
                  {5, {}, std::nullopt, "5,,,,"}},
                 "ノード 1 から到達できません");
  const QString tip = Tooltip(Centre(3));
  // The graph file holds this link as 2 to 3; at node 3 it is told from node 3's side.
  EXPECT_TRUE(tip.contains("3 – 2  値 0.25（経路）")) << tip.toStdString();
  // Ending the match at a line break or the end of the text shows that no route mark follows the
  // value.
  EXPECT_TRUE(tip.contains("3 – 5  値 0.9\n") || tip.endsWith("3 – 5  値 0.9"))
      << tip.toStdString();
}

TEST_F(ReadingTest, InTargetModeTheyFollowThePathFile) {
  PlaceAndSend(false);
  // The mode is set before the send, since the send loads the routes it calls for.
  App().m_bTargetMode = 1;
  view_->OnPacketSend();
  // Node 4 has a row in route.dat but none in path.dat, so here it counts as off the path.
  CheckAgreement({{2, {1, 2}, 0.5, "2,1,1,0.5,1 2"},
                  {3, {1, 2, 3}, 0.75, "3,2,2,0.75,1 2 3"},
                  {4, {}, std::nullopt, "4,,,,"}},
                 "特定経路探索の経路上にありません");
  // A new target search rewrites path.dat: what is shown keeps to what 送信 loaded, says so,
  // and follows the file at the next 送信.
  Write("path.dat", Line(4, 1, "0.300"));
  // The new file would give node 4 a route, so an unreachable answer proves that it has not been
  // read yet.
  reading_.Select(4);
  EXPECT_FALSE(reading_.Selection()->Reachable());
  EXPECT_TRUE(reading_.Stale());
  // In target mode a send is enough to take in path.dat; no new placement is made here.
  view_->OnPacketSend();
  reading_.Select(4);
  EXPECT_EQ(reading_.Selection()->path, (std::vector<int>{1, 4}));
  EXPECT_FALSE(reading_.Stale());
}

// Hover, select and the exports read one snapshot: after any of the files changes, they keep
// telling the placed network and its routes, the view says that it shows the earlier run, and
// only a placement takes the files in again.
TEST_F(ReadingTest, AfterTheFilesChangeEverythingReadsThePlacedRunUntilTheNextPlacement) {
  // Another run's answer: node 5 now reached through node 4, node 4 from node 2.
  const std::string otherGraph = kGraph + Line(4, 5, "0.1");
  // Node 5's 1.000 is node 4's 0.900 plus the 0.1 of the link added above.
  const std::string otherRoute =
      Line(2, 1, "0.500") + Line(3, 2, "0.750") + Line(4, 2, "0.900") + Line(5, 4, "1.000");
  // Each row changes one file alone, so a change in any of the three must be noticed by itself.
  const struct {
    const char* file;
    std::string bytes;
  } rows[] = {{"route.dat", otherRoute}, {"graph.dat", otherGraph}, {"path.dat", Line(5, 1)}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.file);
    // Writes the first run's files again and takes them in, so each row starts from the same
    // state.
    PlaceAndSend();
    EXPECT_FALSE(reading_.Stale());
    EXPECT_TRUE(view_->Layer().Notice().isEmpty());
    Write(row.file, row.bytes);
    const QString tip = Tooltip(Centre(5));
    EXPECT_TRUE(tip.contains("ノード 1 から到達できません")) << tip.toStdString();
    EXPECT_FALSE(tip.contains("5 – 4")) << "no link of the other graph";
    reading_.Select(5);
    EXPECT_FALSE(reading_.Selection()->Reachable());
    QString error;
    ASSERT_TRUE(exports_.Export(features::Exports::Kind::Csv, Out("r.csv"), &error));
    // These are the lines of the first run; the other route file would give node 4 the parent 2
    // and node 5 a route.
    EXPECT_TRUE(Read(Out("r.csv")).contains("\n4,1,1,0.3,1 4\n5,,,,"));
    EXPECT_TRUE(view_->Layer().Notice().contains("前回の実行")) << "the view says so";
    // The dump already holds a field of the view, to show that Dump adds to the object and does
    // not replace it.
    QJsonObject dump{{"view", QJsonObject{{"m_nNodes", 5}}}};
    reading_.Dump(dump);
    EXPECT_EQ(dump["view"].toObject()["stale"], true);
    EXPECT_EQ(dump["view"].toObject()["m_nNodes"], 5) << "the view's own fields stay";

    view_->OnNodePlace();
    EXPECT_FALSE(reading_.Stale());
    EXPECT_TRUE(view_->Layer().Notice().isEmpty());
    // Puts the first run's files back after the placement has read the changed ones. The part
    // below the loop counts on this: there only route.dat differs.
    Problem(5, 4, kGraph, kRoute);
    Write("path.dat", kPath);
  }
  // Once placed again, the new answer is read.
  Write("route.dat", otherRoute);
  // Without target mode the placement alone brings the new routes in; no send is needed.
  view_->OnNodePlace();
  reading_.Select(5);
  EXPECT_EQ(reading_.Selection()->path, (std::vector<int>{1, 2, 4, 5}));
}

TEST_F(ReadingTest, LinksTellTheirEndsValueAndWhetherARouteUsesThem) {
  PlaceAndSend();
  // Halfway between two centres the point lies on the link and clear of both icons, so the link is
  // what is hit.
  const auto middle = [&](int a, int b) { return (Centre(a) + Centre(b)) / 2; };
  EXPECT_EQ(Tooltip(middle(1, 2)), "リンク 1 – 2\n値 0.5\n経路が使っています");
  EXPECT_EQ(Tooltip(middle(3, 5)), "リンク 3 – 5\n値 0.9\n経路は使っていません");
  // The link from (427, 307) to (607, 427) is slanted, so 30 pixels down is about 25 pixels away
  // from it, beyond the hover's reach.
  EXPECT_EQ(Tooltip(middle(3, 5) + QPointF(0, 30)), "(none)") << "empty space";
}

TEST_F(ReadingTest, NothingIsShownOrSelectedBeforeAPlacement) {
  Problem(5, 4, kGraph, kRoute);
  // The files are there but nothing is placed. An icon at 0, 0 would have its centre here, so a
  // record still at zero would be hit if it were looked at.
  EXPECT_FALSE(reading_.Hover({7, 7}));
  // Node 1 is a valid number; only the lacking placement keeps it from being selected.
  reading_.Select(1);
  EXPECT_FALSE(reading_.Selection());
  EXPECT_TRUE(view_->Layer().IsEmpty());
  Remove("graph.dat");
  view_->OnNodePlace();  // fails: the graph file is missing
  EXPECT_FALSE(reading_.Hover({7, 7})) << "a placement that failed places nothing";
}

// Clearing a selection, however it is cleared, gives the pane its idle text back; a placement
// clears it without a word, leaving the placement's own notes.
TEST_F(ReadingTest, ClearingASelectionBringsBackThePanesIdleText) {
  QString pane;
  // Catches each text sent to the pane, the last one staying in `pane`.
  env_.SetMessagePane([&pane](const QString& text) { pane = text; });
  PlaceAndSend();
  const struct {
    const char* name;
    std::function<void()> clear;
  } rows[] = {
      {"Escape",
       [&] { platform::RunActionForKey(view_->ContextActions(), QKeySequence(Qt::Key_Escape)); }},
      {"選択を解除", [&] { RunAction("選択を解除"); }},
      {"a click on empty space", [&] { features_.reading.EmptyClick(); }},
      {"a node out of the table", [&] { reading_.Select(0); }},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // Each way of clearing needs a selection of its own, as the one before has removed it.
    reading_.Select(3);
    // The pane must first show the selection, or the idle text below would prove nothing.
    ASSERT_TRUE(pane.startsWith("ノード 3 への経路")) << pane.toStdString();
    row.clear();
    EXPECT_EQ(pane, "ﾚﾃﾞｨ");
  }
  reading_.Select(3);
  // Overwritten by hand, so that any text sent by the placement's clearing would show.
  pane = "note";
  view_->OnNodePlace();
  EXPECT_EQ(pane, "note") << "a placement's clearing says nothing";
  // The callback refers to the local `pane`, which ends before the fixture does.
  env_.SetMessagePane({});
}

TEST_F(ReadingTest, SelectionIsDrawnOnTheLayerAndClearedByEscapePlacementAndEmptySpace) {
  PlaceAndSend();
  reading_.Select(3);
  EXPECT_TRUE(view_->Layer().Has("selection"));
  // True means that an action took the key, so Escape is handled while something is selected.
  EXPECT_TRUE(platform::RunActionForKey(view_->ContextActions(), QKeySequence(Qt::Key_Escape)));
  EXPECT_FALSE(reading_.Selection());
  EXPECT_FALSE(view_->Layer().Has("selection"));
  // Escape has cleared the first selection; the placement needs one to clear.
  reading_.Select(3);
  view_->OnNodePlace();
  EXPECT_FALSE(reading_.Selection()) << "placement clears it";
  EXPECT_TRUE(view_->Layer().IsEmpty());
}

TEST_F(ReadingTest, TheLayerAndTheViewportNeverTouchTheSurface) {
  // Both runs make the same placement and the same six ticks; only the reading between them
  // differs, so a differing pixel would come from it.
  const auto run = [&](bool reading) {
    PlaceAndSend();
    Tick(3);
    if (reading) {
      reading_.Hover(Centre(3));
      reading_.Select(3);
      // A mark beside the selection, in a group of its own, as another feature would draw it.
      features::HighlightNode(*view_, "fault", 4, Qt::red);
      view_->ZoomAt(4, Centre(2));
      view_->PanBy(-40, 25);
      RunAction("ウィンドウに合わせる");
    }
    Tick(3);
    view_->OnRefresh();
    Paint();
    // A deep copy, because the second run draws on the same view again.
    return view_->SurfaceImage().copy();
  };
  const QImage plain = run(false);
  const QImage read = run(true);
  EXPECT_EQ(read, plain);
  // The counterpart of the check above: without it the test would also pass if the marks and the
  // zoom had no effect at all.
  EXPECT_NE(view_->PresentedImage(), read) << "the window shows them";
}

TEST_F(ReadingTest, AWindowSmallerThanTheLayoutReachesEveryNode) {
  // Made smaller than the layout before anything is placed, so the placement cannot rely on the
  // window's size.
  view_->resize(300, 200);
  PlaceAndSend();
  EXPECT_EQ(view_->SurfaceImage().size(), QSize(800, 600)) << "the layout area of 800 * 600";
  for (int n = 1; n <= 5; ++n) {
    SCOPED_TRACE(n);
    reading_.ZoomActualSize();
    // Pan until the node's centre is in the window, as a person dragging would.
    const QPointF at = view_->GetViewport().ToWindow(Centre(n));
    // Moves by what is missing to the window's middle at (150, 100). The check below asks only
    // that the node is inside, not that it lands there.
    view_->PanBy(150 - at.x(), 100 - at.y());
    const QPointF shown = view_->GetViewport().ToWindow(Centre(n));
    EXPECT_TRUE(QRectF(0, 0, 300, 200).contains(shown)) << shown.x() << "," << shown.y();
  }
  // Now one viewport must show all five nodes, with no panning between them.
  reading_.FitLayout();
  for (int n = 1; n <= 5; ++n)
    EXPECT_TRUE(QRectF(0, 0, 300, 200).contains(view_->GetViewport().ToWindow(Centre(n)))) << n;
}

TEST_F(ReadingTest, PauseStepAndResumeMoveThePacketsAsTicksWould) {
  // Two coordinates for four slots of five nodes, 40 numbers, compared exactly.
  const auto packets = [this] {
    std::vector<double> at;
    for (int n = 1; n <= 5; ++n)
      for (int s = 0; s < 4; ++s)
        at.insert(at.end(), {g_nodes[n].packetX[s], g_nodes[n].packetY[s]});
    return at;
  };
  PlaceAndSend();
  // Six ticks in a row are the measure for both runs below.
  Tick(6);
  const std::vector<double> ticked = packets();

  PlaceAndSend();
  // Two ticks here, three single steps and one tick after resuming make the same six moves.
  Tick(2);
  RunAction("一時停止");
  EXPECT_TRUE(pace_.IsPaused());
  EXPECT_FALSE(view_->IsTimerSet(CTarvikView::kPacketTimer));
  Tick(5);  // no timer, no motion
  for (int i = 0; i < 3; ++i) {
    RunAction("1 コマ進める");
    Paint();
  }
  RunAction("再開");
  EXPECT_TRUE(view_->IsTimerSet(CTarvikView::kPacketTimer));
  Tick(1);
  EXPECT_EQ(packets(), ticked);

  PlaceAndSend();
  EXPECT_TRUE(pace_.SetSpeed(4));
  // The standard period is divided by the factor: 100 / 4 is 25, and 100 / 0.25 below is 400.
  EXPECT_EQ(pace_.PeriodMs(), 25);
  Tick(6);
  EXPECT_EQ(packets(), ticked) << "the speed changes only the period";
  // A factor that is not offered is refused.
  EXPECT_FALSE(pace_.SetSpeed(3));
  EXPECT_TRUE(pace_.SetSpeed(0.25));
  EXPECT_EQ(pace_.PeriodMs(), 400);
  view_->OnPacketStop();
  // With the timer off and no pause held, the pause entry is disabled, so Space finds nothing to
  // run.
  EXPECT_FALSE(pace_.IsPaused());
  EXPECT_TRUE(platform::RunActionForKey(view_->ContextActions(), QKeySequence(Qt::Key_Space)) ==
              false)
      << "after stop only send starts the packets again";
}

TEST_F(ReadingTest, TheSvgPutsEveryNodeWhereTheSurfaceHasIt) {
  PlaceAndSend();
  Tick(4);
  // The answer that the save dialog gives when the action asks for a file.
  env_.saveAnswers = {Out("net.svg")};
  RunAction("ネットワークを SVG で保存...");
  const QString svg = Read(Out("net.svg"));
  ASSERT_FALSE(svg.isEmpty());
  for (int n = 1; n <= 5; ++n) EXPECT_TRUE(svg.contains(QString(">%1</text>").arg(n))) << n;
  QSvgRenderer renderer(Out("net.svg"));
  ASSERT_TRUE(renderer.isValid());
  // As large as the surface, so that one pair of coordinates can be looked up in both images.
  QImage drawn(view_->SurfaceImage().size(), QImage::Format_RGB32);
  drawn.fill(Qt::white);
  QPainter p(&drawn);
  // The figure is cropped to the network, its view box in the surface's pixels.
  renderer.render(&p, renderer.viewBoxF());
  // The painter must let go of the image before its pixels are read.
  p.end();
  const QImage& surface = view_->SurfaceImage();
  const auto dark = [](const QImage& im, int x, int y) { return qGray(im.pixel(x, y)) < 100; };
  for (int n = 1; n <= 5; ++n) {
    SCOPED_TRACE(n);
    const int x = static_cast<int>(g_nodes[n].x), y = static_cast<int>(g_nodes[n].y);
    // One point near the middle of each side of the icon, so a shift in any direction would miss
    // at least one.
    for (auto [dx, dy] : {std::pair{7, 1}, {1, 7}, {13, 7}, {7, 13}}) {
      EXPECT_TRUE(dark(surface, x + dx, y + dy));
      EXPECT_TRUE(dark(drawn, x + dx, y + dy));
    }
    EXPECT_FALSE(dark(drawn, x - 4, y - 4)) << "nothing beside the icon";
  }
}

TEST_F(ReadingTest, TheGraphMlReadsBackWithTheNodesLinksValuesAndPositions) {
  PlaceAndSend();
  QString error;
  ASSERT_TRUE(exports_.Export(features::Exports::Kind::GraphMl, Out("g.graphml"), &error));
  QFile file(Out("g.graphml"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QXmlStreamReader xml(&file);
  std::map<QString, QString> keys;  // id -> name
  std::map<int, std::map<QString, double>> nodes;
  std::map<std::pair<int, int>, std::pair<double, QString>> edges;
  // The element whose data is being read. Each start of a node or an edge resets the other, so a
  // value goes to one of them only.
  int node = 0;
  std::pair<int, int> edge;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    const auto a = xml.attributes();
    // Data elements name a key by its id, so the ids are gathered first and looked up below.
    if (xml.name() == u"key") keys[a.value("id").toString()] = a.value("attr.name").toString();
    if (xml.name() == u"node") node = a.value("id").toInt(), edge = {};
    if (xml.name() == u"edge")
      edge = {a.value("source").toInt(), a.value("target").toInt()}, node = 0;
    if (xml.name() == u"data") {
      const QString k = keys[a.value("key").toString()], text = xml.readElementText();
      if (node) nodes[node][k] = text.toDouble();
      if (edge.first && k == "value") edges[edge].first = text.toDouble();
      if (edge.first && k == "routed") edges[edge].second = text;
    }
  }
  ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  ASSERT_EQ(nodes.size(), 5u);
  for (int n = 1; n <= 5; ++n) {
    // Compared exactly: the file must write positions with enough digits to read back the same.
    EXPECT_EQ(nodes[n]["x"], g_nodes[n].x);
    EXPECT_EQ(nodes[n]["y"], g_nodes[n].y);
  }
  using E = std::map<std::pair<int, int>, std::pair<double, QString>>;
  // Keeps the direction of the graph file. The values match only if they are written in short
  // form: a float 0.3 spelled out as 0.300000012 would not equal 0.3.
  EXPECT_EQ(edges, (E{{{1, 2}, {0.5, "true"}},
                      {{2, 3}, {0.25, "true"}},
                      {{1, 4}, {0.3, "true"}},
                      {{3, 5}, {0.9, "false"}}}));
}

TEST_F(ReadingTest, AnExportThatCannotBeWrittenSaysSo) {
  PlaceAndSend();
  const size_t before = Messages().size();
  QString error;
  // The folder does not exist, so the file cannot be opened.
  EXPECT_FALSE(exports_.Export(features::Exports::Kind::Csv, Out("missing/r.csv"), &error));
  EXPECT_FALSE(error.isEmpty());
  // The same failure by way of the menu, where it must reach the user as one message.
  env_.saveAnswers = {Out("missing/r.csv")};
  RunAction("経路を CSV で保存...");
  ASSERT_EQ(Messages().size(), before + 1);
  EXPECT_EQ(Messages().back().caption, "エラー");
  env_.saveAnswers = {std::nullopt};
  RunAction("経路を CSV で保存...");  // cancelled: nothing happens
  EXPECT_EQ(Messages().size(), before + 1);
}

}  // namespace
}  // namespace view_testing

TEST(TrailDots, EachNodeKeepsItsDotsOnceInOrderThroughRepeatsGrowthAndClearing) {
  TrailDots dots(4);
  // A set keeps each pair once and sorted by x, then y, which is the form that Of must return.
  std::vector<std::set<std::pair<int, int>>> expected(4);
  // A fixed seed, so a failure comes back with the same dots.
  std::mt19937 random(3);
  // The second round fills the dots again after Clear and must find nothing left of the first.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    // About 750 dots for each node over 40 * 30 places, so many repeat.
    for (int i = 0; i < 3000; ++i) {
      const int node = static_cast<int>(random() % 4);
      // x runs from -5 to 34 and y from -5 to 24, so negative positions are covered too.
      int x = static_cast<int>(random() % 40) - 5, y = static_cast<int>(random() % 30) - 5;
      if (i % 500 == 0) x = (1 << 28) + i;  // too far out for the hash: still kept, once
      dots.Add(node, x, y);
      expected[static_cast<std::size_t>(node)].insert({x, y});
    }
    // The same far dot twice; it may appear only once.
    dots.Add(2, (1 << 28), 7);
    dots.Add(2, (1 << 28), 7);
    expected[2].insert({1 << 28, 7});
    for (int n = 0; n < 4; ++n) {
      const auto& want = expected[static_cast<std::size_t>(n)];
      const std::vector<std::pair<int, int>> sorted(want.begin(), want.end());
      EXPECT_EQ(dots.Of(n), sorted) << n;
    }
    dots.Clear();
    for (auto& e : expected) e.clear();
    for (int n = 0; n < 4; ++n) EXPECT_TRUE(dots.Of(n).empty()) << n;
  }
}
