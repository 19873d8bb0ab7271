// SPDX-License-Identifier: GPL-3.0-or-later
// What the view puts on its surface: sprites, packets, trails, node information, and which
// repaints erase.
#include <gtest/gtest.h>

#include <QImage>

#include "platform/framework/command_target.h"
#include "platform/raster/text_cells.h"
#include "res/program_settings.h"
#include "res/resource_ids.h"
#include "view/network_painter.h"
#include "view/view_test_fixture.h"

namespace view_testing {
namespace {

// Rows 0-14 of the node's outer disc and rows 3-11 of its inner disc, and the packet's disc
// on rows 2-12, as widths centred on column 7.
const int kOuter[15] = {5, 9, 11, 13, 13, 15, 15, 15, 15, 15, 13, 13, 11, 9, 5};
const int kInner[15] = {0, 0, 0, 3, 7, 7, 9, 9, 9, 7, 7, 3, 0, 0, 0};
const int kPacketDisc[15] = {0, 0, 3, 7, 9, 9, 11, 11, 11, 9, 9, 7, 3, 0, 0};
bool In(const int* widths, int row, int col) {
  return widths[row] > 0 && std::abs(col - 7) <= (widths[row] - 1) / 2;
}

class Painting : public ViewTest {
 protected:
  // Two nodes, a link and one packet from node 1 to node 2, 200 pixels to the right.
  void TwoNodes() {
    Problem(2, 1, Line(1, 2, "0.25"), Line(2, 1));
    view_->OnNodePlace();
    Put(1, 100, 100);
    Put(2, 300, 100);
  }
  void FillSurface(QRgb colour) {
    platform::DC* dc = view_->GetDC();
    dc->FillSolidRect({0, 0, 1024, 768}, colour);
    view_->ReleaseDC(dc);
  }
};

TEST(NodeTexts, Formats) {
  EXPECT_EQ(NodeNumberText(17), "17");
  EXPECT_EQ(LinkValueText(0.25f), "0.250000");
  EXPECT_EQ(LinkValueText(0.1f), "0.100000");
  EXPECT_EQ(LinkTargetText(7), ">7:");
}

TEST(NodeTexts, AKeptCellShowsTheValueItIsAskedFor) {
  // The cells are kept from paint to paint: each must still be the text of the value asked for
  // when it changes, in the same slot or another, -0 and 0 included.
  NodeTexts texts;
  platform::TextCells cells(platform::WindowFont(res::kWindowFont));
  const std::pair<int, float> asks[] = {{5, 0.25f}, {5, 0.25f}, {5, 1.5f}, {6, 0.25f},
                                        {5, 0.25f}, {5, -0.0f}, {5, 0.0f}, {100, 2.0f}};
  for (const auto& [slot, value] : asks)
    EXPECT_EQ(texts.Value(cells, slot, value).Image(), cells.Cell(LinkValueText(value)))
        << slot << " " << value;
  for (int node : {7, 150, 7, -2})
    EXPECT_EQ(texts.Target(cells, node).Image(), cells.Cell(LinkTargetText(node))) << node;
  EXPECT_EQ(texts.Number(cells, 12).Image(), cells.Cell(NodeNumberText(12)));
}

TEST_F(Painting, NodeSpriteRingCentreAndUntouchedCorners) {
  Problem(1, 0, "", "");
  view_->OnNodePlace();
  Put(1, 100, 100);
  Paint();
  const QRgb green = 0xFF008000;
  FillSurface(green);
  view_->OnRefresh();
  Paint();
  for (int row = 0; row < 15; ++row) {
    for (int col = 0; col < 15; ++col) {
      if (row >= 13 && col >= 13) continue;  // under the node number
      const QRgb expected = In(kInner, row, col) ? kWhite : In(kOuter, row, col) ? kBlack : green;
      EXPECT_EQ(Pixel(100 + col, 100 + row), expected) << "row " << row << ", col " << col;
    }
  }
  EXPECT_TRUE(Inked(113, 113, 125, 128)) << "the number beside the icon";
}

TEST_F(Painting, PacketAtItsOriginIsARedDiscInTheIcon) {
  TwoNodes();
  view_->OnPacketSend();
  Paint();
  for (int row = 0; row < 15; ++row) {
    for (int col = 0; col < 13; ++col) {
      const QRgb expected = In(kPacketDisc, row, col) ? kRed
                            : In(kInner, row, col)    ? kWhite
                            : In(kOuter, row, col)    ? kBlack
                                                      : kWhite;
      if (row == 7 && !In(kOuter, row, col)) continue;  // the link line
      EXPECT_EQ(Pixel(100 + col, 100 + row), expected) << "row " << row << ", col " << col;
    }
  }
  EXPECT_EQ(Pixel(300 + 7, 100 + 7), kWhite) << "node 2 sends nothing";
  EXPECT_EQ(Pixel(200, 107), kBlack) << "the link between the centres";
  EXPECT_EQ(Pixel(200, 106), kWhite);
}

TEST_F(Painting, TrailsAccumulateOverTicksAndVanishOnErase) {
  TwoNodes();
  view_->OnPacketSend();
  Paint();
  Tick(3);
  // Row 4 of each disc, clear of the link line on row 7.
  EXPECT_EQ(Pixel(100 + 12 + 7, 104), kSilver);
  EXPECT_EQ(Pixel(100 + 24 + 7, 104), kSilver);
  EXPECT_EQ(Pixel(100 + 36 + 7, 104), kRed);
  EXPECT_EQ(Pixel(100 + 36 + 7, 107), kRed) << "the packet is drawn over the line";
  EXPECT_EQ(Pixel(100 + 48 + 7, 104), kWhite);
  // A small exposed area asks for an erase; the erase covers the whole view.
  const platform::Rect corner{1000, 740, 1010, 750};
  view_->InvalidateRect(&corner, true);
  Paint();
  EXPECT_EQ(Pixel(100 + 12 + 7, 104), kWhite);
  EXPECT_EQ(Pixel(100 + 24 + 7, 104), kWhite);
  EXPECT_EQ(Pixel(100 + 36 + 7, 104), kRed) << "the packet is drawn again";
}

TEST_F(Painting, NodeInformationStaysAfterSwitchingOffUntilTheNextErase) {
  TwoNodes();
  view_->OnPacketSend();
  Paint();
  auto infoOnScreen = [&] { return Inked(113, 130, 250, 145); };
  auto checked = [&] {
    platform::CommandUI ui(res::kCmdNodeInfo);
    view_->OnUpdateCommand(res::kCmdNodeInfo, ui);
    return ui.Checked();
  };
  EXPECT_FALSE(infoOnScreen());
  EXPECT_FALSE(checked());
  view_->OnNodeInfo();
  EXPECT_TRUE(checked());
  Paint();
  EXPECT_TRUE(infoOnScreen()) << "\">2:\" and \"0.250000\" under node 1";
  EXPECT_TRUE(Inked(148, 130, 200, 145)) << "the value at x + 48";
  EXPECT_FALSE(Inked(313, 130, 450, 145)) << "node 2 has no links of its own";
  view_->OnNodeInfo();
  EXPECT_EQ(view_->m_bShowNodeInfo, 0);
  EXPECT_FALSE(checked());
  Paint();
  EXPECT_TRUE(infoOnScreen()) << "no erase yet";
  view_->OnPacketSend();
  Paint();
  EXPECT_FALSE(infoOnScreen());
}

TEST_F(Painting, RefreshAfterStopKeepsEveryTrail) {
  TwoNodes();
  view_->OnPacketSend();
  Paint();
  Tick(4);
  view_->OnPacketStop();
  view_->OnRefresh();
  ASSERT_TRUE(view_->HasPendingPaint());
  Paint();
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(Pixel(100 + 12 * k + 7, 104), kSilver) << "trail " << k;
  EXPECT_EQ(Pixel(100 + 48 + 7, 104), kRed) << "the frozen packet";
  // The link line is drawn again across the newest trail; from then on a repaint changes
  // nothing.
  EXPECT_EQ(Pixel(100 + 36 + 7, 107), kBlack);
  const QImage before = view_->SurfaceImage().copy();
  view_->OnRefresh();
  Paint();
  EXPECT_EQ(view_->SurfaceImage(), before);
  view_->OnResolution1024();
  Paint();
  EXPECT_EQ(view_->SurfaceImage(), before) << "the resolution commands change nothing on screen";
}

TEST_F(Painting, RefreshBeforeTheFirstPlacementDoesNothing) {
  const QImage before = view_->SurfaceImage().copy();
  view_->OnRefresh();
  view_->OnNodeInfo();
  EXPECT_FALSE(view_->HasPendingPaint());
  Paint();
  EXPECT_EQ(view_->SurfaceImage(), before);
}

TEST_F(Painting, CommandsReachTheViewThroughItsTable) {
  TwoNodes();
  platform::CommandRoute route;
  route.SetTargets({view_.get()});
  EXPECT_TRUE(route.Route(env_, res::kCmdPacketSend));
  EXPECT_TRUE(view_->IsTimerSet(CTarvikView::kPacketTimer));
  EXPECT_TRUE(route.Route(env_, res::kCmdPacketStop));
  EXPECT_FALSE(view_->IsTimerSet(CTarvikView::kPacketTimer));
  EXPECT_TRUE(route.Route(env_, res::kCmdNodeInfo));
  EXPECT_TRUE(route.Update(res::kCmdNodeInfo).Checked());
  EXPECT_TRUE(route.Route(env_, res::kCmdResolution1024));
  EXPECT_EQ(App().m_nResolution, 1);
  EXPECT_TRUE(route.Route(env_, res::kCmdResolution800));
  EXPECT_EQ(App().m_nResolution, 0);
  EXPECT_TRUE(route.Route(env_, res::kCmdRefresh));
  EXPECT_TRUE(route.Route(env_, res::kCmdNodePlace));
}

}  // namespace
}  // namespace view_testing
