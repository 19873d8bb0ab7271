// SPDX-License-Identifier: GPL-3.0-or-later
// The search's step-through: stepping to the end leaves the labels and parents of the route
// file, stepping back undoes each step exactly, the layer shows the settled nodes, the relaxed
// arc and the cycle while the surface stays as it was, the panel's buttons step, Escape
// leaves, and 探索を記録 puts --trace on qos's command line. TraceWindow runs in a real window
// too (under Xvfb, see CMakeLists.txt) and keeps its picture where TRACE_SHOT says.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QPushButton>
#include <QTest>

#include "features/common/feature_test_fixture.h"
#include "features/reading/node_hover.h"
#include "platform/framework/step_panel.h"
#include "platform/framework/translation.h"

namespace view_testing {
namespace {

// ＋ minimised: 1 → 3 and 1 → 2 → 3 are both 1 (a tie; the link 2-3 is 0).
const std::string kTieGraph =
    Line(1, 2, "1.000") + Line(1, 3, "1.000") + Line(2, 3, "0.000") + Line(3, 4, "2.000");
// Each line holds a node, its parent and its value: node 4 is reached from 3 at 1.000 + 2.000 =
// 3.000. Node 3 keeps parent 1, since the tie through node 2 does not better its label.
const std::string kTieRoute = Line(2, 1, "1.000") + Line(3, 1, "1.000") + Line(4, 3, "3.000");
// Thirteen events follow the header, and the tests below count on their order: the third relaxes 1
// → 3 and the thirteenth is "done".
const char* const kTieTrace =
    R"({"trace":1,"solver":"qos","operator":1,"range":1,"objective":2,"nodes":4,"algorithm":"label-setting"}
{"e":"settle","node":1,"value":"0.000","parent":0}
{"e":"relax","from":1,"to":2,"value":"1.000","better":true}
{"e":"relax","from":1,"to":3,"value":"1.000","better":true}
{"e":"settle","node":2,"value":"1.000","parent":1}
{"e":"relax","from":2,"to":1,"value":"2.000","better":false}
{"e":"relax","from":2,"to":3,"value":"1.000","better":false}
{"e":"settle","node":3,"value":"1.000","parent":1}
{"e":"relax","from":3,"to":1,"value":"2.000","better":false}
{"e":"relax","from":3,"to":2,"value":"1.000","better":false}
{"e":"relax","from":3,"to":4,"value":"3.000","better":true}
{"e":"settle","node":4,"value":"3.000","parent":3}
{"e":"relax","from":4,"to":3,"value":"5.000","better":false}
{"e":"done","verdict":"tree","reason":"solved"}
)";

// × maximised over 0 to infinity: 2 → 3 → 4 → 2 multiplies by 1.0000001, an improving cycle.
const std::string kCycleGraph =
    Line(1, 2, "0.5") + Line(2, 3, "1.25") + Line(3, 4, "0.8000001") + Line(4, 2, "1");
// Node 3 hangs from 2, 4 from 3 and 2 from 4, so these parents go round and never lead back to
// node 1.
const std::string kCycleRoute =
    "False\r\n" + Line(3, 2, "1.25") + Line(4, 3, "0.8") + Line(2, 4, "1");
// Node 2 starts at about 0.5. Going round gives 0.5 × 1.25 × 0.8000001 × 1 = 0.5000000625, which
// is larger, so the relaxation 4 → 2 betters it and replaces parent 1 with 4. Stepping back over
// that event has to restore both an earlier label and an earlier parent.
const char* const kCycleTrace =
    R"({"trace":1,"solver":"qos","operator":2,"range":3,"objective":1,"nodes":4,"algorithm":"label-correcting"}
{"e":"round","k":1}
{"e":"relax","from":1,"to":2,"value":"0.49999999999999983","better":true}
{"e":"round","k":2}
{"e":"relax","from":2,"to":1,"value":"0.24999999999999983","better":false}
{"e":"relax","from":2,"to":3,"value":"0.62499999999999978","better":true}
{"e":"round","k":3}
{"e":"relax","from":3,"to":4,"value":"0.50000006249999962","better":true}
{"e":"round","k":4}
{"e":"relax","from":4,"to":3,"value":"0.40000010000000574","better":false}
{"e":"relax","from":4,"to":2,"value":"0.50000006249999962","better":true}
{"e":"cycle","nodes":[2,3,4],"value":"1.0000001249999995"}
{"e":"done","verdict":"False","reason":"improving-cycle"}
)";

class TraceViewTest : public FeatureTest {
 protected:
  // Sets up the problem, writes the trace under the name that an empty path loads, and puts the
  // four nodes at the corners of a rough square. The middle of each side is then well away from
  // the icons, where the tests look for arc and cycle colours.
  void Place(const std::string& graph, const std::string& route, const char* trace) {
    Problem(4, 4, graph, route);
    Write("trace.jsonl", trace);
    view_->OnNodePlace();
    const int xy[][2] = {{100, 100}, {400, 110}, {420, 380}, {130, 360}};
    for (int n = 1; n <= 4; ++n) Put(n, xy[n - 1][0], xy[n - 1][1]);
    Paint();
  }
  // Gives an empty object when no trace is open, as toObject() turns null into one.
  QJsonObject State() {
    QJsonObject dump;
    trace_.Dump(dump);
    return dump["trace"].toObject();
  }
  // Pixels of the picture within `box` around a point that are near `colour`.
  int PixelsNear(const QImage& image, QPointF at, int box, QColor colour) {
    // Adds up the differences of the three channels, which leaves room for blended edges. The
    // green and grey of the arcs are 140 + 30 + 140 = 310 apart, so one can't pass for the other.
    return Pixels(image, at, box, [&](const QColor& c) {
      return std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
                 std::abs(c.blue() - colour.blue()) <
             60;
    });
  }
  template <class Test>
  int Pixels(const QImage& image, QPointF at, int box, Test test) {
    int n = 0;
    // Both ends are included, so a box of 4 looks at 9 × 9 = 81 pixels.
    for (int y = int(at.y()) - box; y <= int(at.y()) + box; ++y)
      for (int x = int(at.x()) - box; x <= int(at.x()) + box; ++x)
        n += test(image.pixelColor(x, y)) ? 1 : 0;
    return n;
  }
  features::TraceView& trace_ = features_.trace;
};

TEST_F(TraceViewTest, StepToTheEndGivesTheRouteFileAndBackUndoesEachStepExactly) {
  struct Case {
    const char* name;
    // References are enough here, since the graphs and routes are constants of the whole file.
    const std::string& graph;
    const std::string& route;
    const char* trace;
    QJsonObject labels;  // at the end, node 1 as well
    QJsonObject parents;
    QJsonArray cycle;
  };
  const Case cases[] = {
      {"label setting with ties",
       kTieGraph,
       kTieRoute,
       kTieTrace,
       {{"1", "0"}, {"2", "1.000"}, {"3", "1.000"}, {"4", "3.000"}},
       {{"2", 1}, {"3", 1}, {"4", 3}},
       {}},
      {"label correcting into a cycle",
       kCycleGraph,
       kCycleRoute,
       kCycleTrace,
       {{"1", "1"},
        {"2", "0.50000006249999962"},
        {"3", "0.62499999999999978"},
        {"4", "0.50000006249999962"}},
       {{"2", 4}, {"3", 2}, {"4", 3}},
       {2, 3, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Place(c.graph, c.route, c.trace);
    ASSERT_EQ(trace_.Load({}), "");
    // seen[i] is the whole dump after i events, with seen[0] taken straight after loading.
    std::vector<QJsonObject> seen{State()};
    while (trace_.StepBy(1) == 1) seen.push_back(State());
    const QJsonObject end = State();
    // Shows that the loop above ended because the trace ran out, not because a step failed midway.
    EXPECT_EQ(end["index"], end["count"]);
    EXPECT_EQ(end["event"], "done");
    EXPECT_EQ(end["labels"].toObject(), c.labels);
    EXPECT_EQ(end["parents"].toObject(), c.parents);
    EXPECT_EQ(end["cycle"].toArray(), c.cycle);
    // Each step back is compared with the dump taken on the way forward, the panel's text
    // included, so anything a step fails to restore shows up at its own index.
    for (int i = static_cast<int>(seen.size()) - 1; i > 0; --i) {
      ASSERT_EQ(trace_.BackBy(1), 1);
      EXPECT_EQ(State(), seen[static_cast<std::size_t>(i) - 1]) << "back to step " << i - 1;
    }
    // At index 0 there is nothing left to undo.
    EXPECT_EQ(trace_.BackBy(1), 0);
    trace_.End();
    // One jump from the start must end in the same state as the single steps did.
    EXPECT_EQ(State(), end);
    trace_.Close();
  }
}

TEST_F(TraceViewTest, TheLayerShowsTheSearchAndTheSurfaceStaysAsItWas) {
  Place(kCycleGraph, kCycleRoute, kCycleTrace);
  // A deep copy, so that later drawing on the surface can't change the picture it is compared
  // with.
  const QImage surface = view_->SurfaceImage().copy();
  ASSERT_EQ(trace_.Load({}), "");
  trace_.StepBy(2);  // round 1, then 1 → 2 betters node 2's label
  const QPointF middle = (IconCentre(g_nodes[1]) + IconCentre(g_nodes[2])) / 2;
  EXPECT_GT(PixelsNear(view_->PresentedImage(), middle, 4, QColor(0, 170, 0)), 10);
  trace_.StepBy(2);  // round 2, then 2 → 1 does not better node 1's
  const QPointF back = (IconCentre(g_nodes[1]) + IconCentre(g_nodes[2])) / 2;
  EXPECT_GT(PixelsNear(view_->PresentedImage(), back, 4, QColor(140, 140, 140)), 10);
  // The green arc lay on this same spot two events ago, so this checks that a redraw removes the
  // old arc.
  EXPECT_EQ(PixelsNear(view_->PresentedImage(), back, 4, QColor(0, 170, 0)), 0);
  trace_.End();
  // The middle of the side from 3 to 4. The current event is now "done", which has no arc, so the
  // red can only come from the cycle.
  const QPointF side = (IconCentre(g_nodes[3]) + IconCentre(g_nodes[4])) / 2;
  EXPECT_GT(PixelsNear(view_->PresentedImage(), side, 4, QColor(220, 0, 0)), 10) << "the cycle";
  EXPECT_EQ(view_->SurfaceImage(), surface);
  trace_.Close();
  EXPECT_EQ(view_->SurfaceImage(), surface);
  EXPECT_FALSE(view_->Layer().Has("trace-arc"));
}

TEST_F(TraceViewTest, UnreachableNodesAreRingedAtTheEnd) {
  Place(
      kTieGraph, kTieRoute,
      R"({"trace":1,"solver":"qos","operator":2,"range":3,"objective":1,"nodes":4,"algorithm":"label-correcting"}
{"e":"round","k":1}
{"e":"relax","from":1,"to":2,"value":"1.5","better":true}
{"e":"unreachable","nodes":[3,4]}
{"e":"done","verdict":"False","reason":"unreachable"}
)");
  ASSERT_EQ(trace_.Load({}), "");
  // Applies the round and the relaxation, stopping just before the "unreachable" event.
  trace_.StepBy(2);
  // Looks 13 pixels to the right of node 3's centre, where the ring will pass. Finding no grey
  // there now makes the count after End() proof of the ring.
  EXPECT_EQ(PixelsNear(view_->PresentedImage(), IconCentre(g_nodes[3]) + QPointF(13, 0), 2,
                       QColor(140, 140, 140)),
            0);
  trace_.End();
  EXPECT_EQ(State()["unreachable"], QJsonArray({3, 4}));
  EXPECT_GT(PixelsNear(view_->PresentedImage(), IconCentre(g_nodes[3]) + QPointF(13, 0), 2,
                       QColor(140, 140, 140)),
            0);
}

TEST_F(TraceViewTest, ThePanelStepsAndEscapeLeaves) {
  Place(kTieGraph, kTieRoute, kTieTrace);
  ASSERT_EQ(trace_.Load({}), "");
  platform::StepPanel& panel = trace_.Panel();
  EXPECT_TRUE(panel.IsVisible());
  // Three clicks settle node 1, relax 1 → 2 and relax 1 → 3, which is the arc expected below.
  for (int i = 0; i < 3; ++i) panel.Click("step");
  EXPECT_EQ(State()["index"], 3);
  EXPECT_EQ(State()["relaxing"], QJsonArray({1, 3}));
  panel.Click("back");
  EXPECT_EQ(State()["index"], 2);
  // Only the relaxation of 1 → 3 was undone; node 1 was settled two events earlier and stays so.
  EXPECT_EQ(State()["settled"], QJsonArray({1}));
  EXPECT_TRUE(panel.Text().contains(platform::Tr("手順 %1 / %2").arg(2).arg(13)))
      << panel.Text().toStdString();
  std::vector<platform::ViewAction> actions = trace_.Actions();
  const auto escape = std::find_if(
      actions.begin(), actions.end(),
      [](const platform::ViewAction& a) { return a.key == QKeySequence(Qt::Key_Escape); });
  // Must stop the test here, as escape is dereferenced next.
  ASSERT_NE(escape, actions.end());
  EXPECT_TRUE(escape->enabled);
  escape->run();
  EXPECT_FALSE(trace_.IsOpen());
  // The reference is still valid after closing because Close hides the panel and doesn't destroy
  // it.
  EXPECT_FALSE(panel.IsVisible());
  QJsonObject dump;
  // Calls Dump directly, since State() would turn the null into an empty object.
  trace_.Dump(dump);
  EXPECT_TRUE(dump["trace"].isNull());
}

// 再生 steps on the panel's timer until the trace's end, where it stops by itself; 一時停止 and a
// step of one's own stop it where it is.
TEST_F(TraceViewTest, PlayStepsToTheEndAndStopsThereAndPauseStopsWhereItIs) {
  Place(kTieGraph, kTieRoute, kTieTrace);
  ASSERT_EQ(trace_.Load({}), "");
  platform::StepPanel& panel = trace_.Panel();
  // Twenty steps a second is one every 50 ms.
  panel.SetSpeed(20);
  panel.Click("play");
  EXPECT_TRUE(panel.IsPlaying());
  // Waits for at least two events, giving up after 1000 waits of 5 ms so that a stuck timer can't
  // hang the test.
  for (int i = 0; i < 1000 && State()["index"].toInt() < 2; ++i) QTest::qWait(5);
  panel.Click("pause");
  EXPECT_FALSE(panel.IsPlaying());
  // Read after the pause, as the timer may have gone past 2 by then; the later check compares with
  // this value, not with 2.
  const int paused = State()["index"].toInt();
  EXPECT_GE(paused, 2);
  QTest::qWait(200);  // four steps' time at 20 a second: none is taken
  EXPECT_EQ(State()["index"].toInt(), paused);
  panel.Click("play");
  for (int i = 0; i < 1000 && panel.IsPlaying(); ++i) QTest::qWait(5);  // a bound, not a measure
  EXPECT_FALSE(panel.IsPlaying()) << "playing stops at the end";
  EXPECT_EQ(State()["index"], 13);
  // Playing from the end has no event left to apply, so the step back goes from 13 to 12.
  panel.Click("play");
  panel.Click("back");
  EXPECT_FALSE(panel.IsPlaying()) << "a step of one's own stops playing";
  EXPECT_EQ(State()["index"], 12);
}

TEST_F(TraceViewTest, RecordingAddsTheTraceToQosAndATraceThatCannotBeReadIsTold) {
  EXPECT_TRUE(context_.solverOptions.empty());
  trace_.SetRecording(true);
  EXPECT_EQ(context_.solverOptions, (std::vector<std::string>{"--trace", "trace.jsonl"}));
  trace_.SetRecording(false);
  EXPECT_TRUE(context_.solverOptions.empty());

  struct Case {
    const char* name;
    const char* file;
    const char* text;  // nullptr: no such file
    const char* told;
  };
  const Case cases[] = {
      {"no trace of the last run", "", nullptr, "探索を記録"},
      {"no header", "t.jsonl", "{\"e\":\"relax\"}\n", "line 1: no trace header"},
      {"a line that is no JSON", "t.jsonl",
       "{\"trace\":1,\"algorithm\":\"label-setting\"}\nrelax 1 2\n", "line 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Removed for each case, so that the first one finds no trace of a last run.
    Remove("trace.jsonl");
    if (c.text) Write(c.file, c.text);
    const QString told = trace_.Load(c.file);
    EXPECT_TRUE(told.contains(QString::fromUtf8(c.told))) << told.toStdString();
    // No trace was open before, and a load that fails must not open one.
    EXPECT_FALSE(trace_.IsOpen());
  }
}

// In a real window under Xvfb: the panel's own buttons, clicked with the mouse, step the trace;
// the window's picture then shows node 1 settled and the arc 1 → 3 relaxed.
TEST_F(TraceViewTest, TraceWindowButtonsStepAndThePictureShowsTheSearch) {
  Place(kTieGraph, kTieRoute, kTieTrace);
  ASSERT_EQ(trace_.Load({}), "");
  // The button is found by its object name, "step", so the test doesn't depend on the translated
  // caption.
  QWidget* next = trace_.Panel().Widget()->findChild<QPushButton*>("step");
  ASSERT_NE(next, nullptr);
  for (int i = 0; i < 3; ++i) QTest::mouseClick(next, Qt::LeftButton);
  EXPECT_EQ(State()["index"], 3);
  const QImage picture = view_->grab().toImage();
  // The picture is saved only when TRACE_SHOT is set and not empty; the checks below run either
  // way.
  if (const QByteArray shot = qgetenv("TRACE_SHOT"); !shot.isEmpty()) picture.save(QString(shot));
  // The grabbed picture is in device pixels while the node centres are in logical ones. At a ratio
  // of 2, a centre at (100, 100) is found at (200, 200).
  const qreal ratio = picture.devicePixelRatio();
  const QPointF one = IconCentre(g_nodes[1]) * ratio;
  const QPointF arc = (IconCentre(g_nodes[1]) + IconCentre(g_nodes[3])) / 2 * ratio;
  // The settled fill has an alpha of 150, so what lies under it shifts the colour. Comparing blue
  // with red still works: over white the fill comes to about 129 red and 234 blue.
  const auto blueish = [](const QColor& c) { return c.blue() > c.red() + 60; };
  EXPECT_GT(Pixels(picture, one, static_cast<int>(8 * ratio), blueish), 20) << "node 1 settled";
  EXPECT_GT(PixelsNear(picture, arc, 4, QColor(0, 170, 0)), 10) << "the arc 1 -> 3";
  // Sent to the view, not to the panel, so the key has to reach the trace's close action from
  // there.
  QTest::keyClick(view_.get(), Qt::Key_Escape);
  EXPECT_FALSE(trace_.IsOpen());
  EXPECT_FALSE(trace_.Panel().IsVisible());
}

}  // namespace
}  // namespace view_testing
