// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/app_state.h"

#include <gtest/gtest.h>

namespace {

// AppState has no constructor of its own, so these values rest on the initialisers beside its
// fields, and the string starts empty.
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

}  // namespace
