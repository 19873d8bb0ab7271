// SPDX-License-Identifier: GPL-3.0-or-later
// The route check on the view: a chosen fault is drawn where its node stands now, and nothing
// of a report is drawn once its files have changed or over a placement of other files.
#include <gtest/gtest.h>

#include "check/route_checking.h"
#include "features/common/feature_test_fixture.h"
#include "features/reading/node_hover.h"

namespace view_testing {
namespace {

// 1 - 2 - 3 with a longer link 1 - 3; route.dat leads to node 3 over the longer link.
const std::string kGraph = Line(1, 2, "1.000") + Line(2, 3, "1.000") + Line(1, 3, "3.000");
const std::string kWrongRoute = Line(2, 1, "1.000") + Line(3, 1, "3.000");

class RouteCheckViewTest : public FeatureTest {
 protected:
  void SetUp() override {
    Problem(3, 3, kGraph, kWrongRoute);
    Write("condition.dat", "0003 0003 1 1 2");
    view_->OnNodePlace();
    check_.CheckRoutes(false);
    ASSERT_TRUE(check_.Checking().WaitForIdle(5000));
    ASSERT_EQ(check_.Checking().FaultRowCount(), 1);
  }
  // The centre of the fault's ring on the layer, or nullopt when none is drawn.
  std::optional<QPointF> Ring() const {
    const auto* shapes = view_->Layer().Shapes("check-node");
    if (!shapes || shapes->empty()) return std::nullopt;
    return shapes->front().points.front();
  }
};

TEST_F(RouteCheckViewTest, AChosenFaultFollowsItsNodeToANewPlacement) {
  ASSERT_TRUE(check_.Checking().ChooseFault(0));
  ASSERT_TRUE(Ring());
  EXPECT_EQ(*Ring(), IconCentre(g_nodes[3]));
  const QPointF before = *Ring();
  view_->OnNodePlace();
  ASSERT_TRUE(Ring()) << "the same files, placed again: still the report's network";
  EXPECT_EQ(*Ring(), IconCentre(g_nodes[3]));
  EXPECT_NE(*Ring(), before) << "a new layout";
}

TEST_F(RouteCheckViewTest, NothingOfAReportIsDrawnOnceItsFilesChanged) {
  ASSERT_TRUE(check_.Checking().ChooseFault(0));
  Write("route.dat", kWrongRoute);  // a new run's answer, the same bytes
  Paint();
  view_->OnRefresh();
  Paint();
  EXPECT_FALSE(Ring());
  EXPECT_FALSE(view_->Layer().Has("check-path"));
  EXPECT_TRUE(check_.Checking().Stale());
  QJsonObject dump;
  check_.Dump(dump);
  EXPECT_EQ(dump["check"].toObject()["stale"], true);
  EXPECT_EQ(dump["check"].toObject()["chosenFault"], 0);

  // Checked again, the report is of the new files; but the view still shows the placed ones.
  check_.CheckRoutes(false);
  ASSERT_TRUE(check_.Checking().WaitForIdle(5000));
  EXPECT_FALSE(check_.Checking().Stale());
  EXPECT_TRUE(check_.Checking().ChooseFault(0));
  EXPECT_FALSE(Ring()) << "not over a placement of other files";
  view_->OnNodePlace();
  EXPECT_TRUE(Ring()) << "placed again, it is drawn";
}

}  // namespace
}  // namespace view_testing
