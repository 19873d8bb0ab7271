// SPDX-License-Identifier: GPL-3.0-or-later
// The view's hooks: which handler calls which, in what order, and what a failed command leaves
// unsaid; a press taken by one feature sends that drag to it alone.
#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QTest>

#include "view/view_test_fixture.h"

namespace view_testing {
namespace {

// Writes the calls it overrides into a log that several recorders share, so one list shows the
// order between hooks as well as within one. Layout, Hover and Actions are not overridden and
// leave no entry.
class Recorder : public ViewHooks {
 public:
  Recorder(std::vector<std::string>& log, std::string name, bool takesPress)
      : log_(log), name_(std::move(name)), takesPress_(takesPress) {}
  void Placing() override { Note("placing"); }
  void GraphRead(int lines, int nodes) override {
    Note("graph " + std::to_string(lines) + " " + std::to_string(nodes));
  }
  void Placed() override { Note("placed"); }
  void Sent() override { Note("sent"); }
  void Stopped() override { Note("stopped"); }
  void Ticked() override { Note("ticked"); }
  void Painted() override { Note("painted"); }
  void Renewed() override { Note("renewed"); }
  bool Press(QPointF) override {
    Note("press");
    return takesPress_;
  }
  void Move(QPointF) override { Note("move"); }
  void Release(QPointF) override { Note("release"); }
  void EmptyClick() override { Note("empty"); }
  // Whether the packet timer was set at the latest Ticked; each tick overwrites it.
  bool timerWasSet = false;
  CTarvikView* view = nullptr;

 private:
  void Note(const std::string& what) {
    // Only a recorder given a view reads the timer, and it must do so during the call, since the
    // state may differ by the time a test looks.
    if (what == "ticked" && view) timerWasSet = view->IsTimerSet(CTarvikView::kPacketTimer);
    log_.push_back(name_ + ":" + what);
  }
  std::vector<std::string>& log_;
  std::string name_;
  bool takesPress_;
};

class ViewHooksTest : public ViewTest {
 protected:
  ViewHooksTest() {
    view_->AddHooks(&a_);
    view_->AddHooks(&b_);
    a_.view = view_.get();
  }
  // The hooks leave the list here because a_ and b_ are destroyed before the base class's part of
  // the fixture.
  ~ViewHooksTest() override {
    view_->RemoveHooks(&a_);
    view_->RemoveHooks(&b_);
  }
  // Empties the log as it reads it, so each expectation covers only the calls since the last one.
  std::vector<std::string> Take() { return std::exchange(log_, {}); }
  // Declared ahead of the recorders, which hold a reference to it, so it outlives them.
  std::vector<std::string> log_;
  Recorder a_{log_, "a", false};
  // Takes the press that a_ declines; being second, it also shows that a refusal passes the press
  // on.
  Recorder b_{log_, "b", true};
};

using Log = std::vector<std::string>;

TEST_F(ViewHooksTest, TheHandlersCallTheHooksInOrderAndOnlyWhatHappened) {
  Problem(3, 2, Line(1, 2) + Line(2, 3), "");
  Paint();
  // Drops whatever the setup logged.
  Take();
  view_->OnNodePlace();
  EXPECT_EQ(Take(),
            (Log{"a:placing", "b:placing", "a:graph 0 0", "b:graph 0 0", "a:placed", "b:placed"}));
  Paint();
  EXPECT_EQ(Take(), (Log{"a:painted", "b:painted"}));
  view_->OnPacketSend();
  EXPECT_EQ(Take(), (Log{"a:sent", "b:sent"}));
  view_->DeliverTimer(CTarvikView::kPacketTimer);
  // The paint is logged ahead of the tick; the single step further down, with the timer stopped,
  // logs no paint.
  EXPECT_EQ(Take(), (Log{"a:painted", "b:painted", "a:ticked", "b:ticked"}));
  EXPECT_TRUE(a_.timerWasSet) << "a tick's hook hears it once the timer is set again";
  view_->OnPacketStop();
  view_->StepPackets();
  EXPECT_EQ(Take(), (Log{"a:stopped", "b:stopped", "a:ticked", "b:ticked"}));
  EXPECT_FALSE(a_.timerWasSet);
  view_->OnInitialUpdate();
  EXPECT_EQ(Take(), (Log{"a:renewed", "b:renewed"}));

  // What did not happen is not told: a placement without its graph file, a send it refused.
  Remove("graph.dat");
  // Placing is told before the graph is read, so it is heard even though the placement then fails.
  view_->OnNodePlace();
  EXPECT_EQ(Take(), (Log{"a:placing", "b:placing"}));
  App().m_bNeedsPlacement = 1;
  view_->OnPacketSend();
  EXPECT_EQ(Take(), Log{});
}

TEST_F(ViewHooksTest, APressTakenByOneHookSendsItsDragThereAndNoPan) {
  const QPoint at(200, 200);
  QTest::mousePress(view_.get(), Qt::LeftButton, {}, at);
  // A move names no button of its own; the left button goes in the held buttons, which makes this
  // a drag.
  QMouseEvent move(QEvent::MouseMove, QPointF(at + QPoint(60, 40)), QPointF(), Qt::NoButton,
                   Qt::LeftButton, {});
  QCoreApplication::sendEvent(view_.get(), &move);
  QTest::mouseRelease(view_.get(), Qt::LeftButton, {}, at + QPoint(60, 40));
  EXPECT_EQ(Take(), (Log{"a:press", "b:press", "b:move", "b:release"}));
  EXPECT_EQ(view_->GetViewport().dx, 0) << "the drag was the hook's, not a pan";

  // The fixture's destructor removes b_ again, so RemoveHooks must accept a hook that is no longer
  // listed.
  view_->RemoveHooks(&b_);
  QTest::mousePress(view_.get(), Qt::LeftButton, {}, at);
  QTest::mouseRelease(view_.get(), Qt::LeftButton, {}, at);
  EXPECT_EQ(Take(), (Log{"a:press", "a:empty"})) << "nobody took it: an empty click";
}

}  // namespace
}  // namespace view_testing
