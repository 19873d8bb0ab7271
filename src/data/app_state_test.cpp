#include "data/app_state.h"

#include <gtest/gtest.h>

namespace {

TEST(AppState, StartsAtZeroAndEmpty) {
  const AppState state;
  EXPECT_EQ(state.m_nResolution, 0);
  EXPECT_EQ(state.m_nNodeCount, 0);
  EXPECT_EQ(state.m_nLinkCount, 0);
  EXPECT_EQ(state.m_bTargetMode, 0);
  EXPECT_EQ(state.m_bNoSolution, 0);
  EXPECT_EQ(state.m_bNeedsPlacement, 0);
  EXPECT_TRUE(state.m_strGraphFile.empty());
}

TEST(TheApp, ReturnsTheRegisteredStateOrTheDefault) {
  AppState& fallback = TheApp();
  EXPECT_EQ(&TheApp(), &fallback);  // the same default every time

  AppState mine;
  RegisterApp(&mine);
  TheApp().m_nNodeCount = 7;
  EXPECT_EQ(&TheApp(), &mine);
  EXPECT_EQ(mine.m_nNodeCount, 7);

  RegisterApp(nullptr);
  EXPECT_EQ(&TheApp(), &fallback);
  EXPECT_NE(fallback.m_nNodeCount, 7);
}

}  // namespace
