// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/experiment/recent_experiments.h"

#include <gtest/gtest.h>

namespace experiment {
namespace {

// Checks the order and limit of the recent list in memory, then its round trip through the
// profile. Ten additions leave /e10 to /e3, and adding /e5 again moves it to the front without
// changing the size.
TEST(RecentExperiments, NewestFirstWithoutRepeatsAndAtMostEight) {
  QStringList list;
  for (int i = 1; i <= 10; ++i) list = WithRecent(list, QString("/e%1").arg(i));
  EXPECT_EQ(list, QStringList({"/e10", "/e9", "/e8", "/e7", "/e6", "/e5", "/e4", "/e3"}));
  EXPECT_EQ(WithRecent(list, "/e5").mid(0, 3), QStringList({"/e5", "/e10", "/e9"}));
  EXPECT_EQ(WithRecent(list, "/e5").size(), kRecentExperimentCount);
}

TEST(RecentExperiments, KeptInTheProfile) {
  // A space and non-ASCII letters in a path must survive the profile's storage.
  SaveRecentExperiments({"/a", "/b b", "/データ"});
  EXPECT_EQ(LoadRecentExperiments(), QStringList({"/a", "/b b", "/データ"}));
  SaveRecentExperiments({"/c"});  // a shorter list leaves nothing of the longer one
  EXPECT_EQ(LoadRecentExperiments(), QStringList({"/c"}));
  // Saving an empty list blanks every key, so loading finds nothing.
  SaveRecentExperiments({});
  EXPECT_TRUE(LoadRecentExperiments().isEmpty());
}

}  // namespace
}  // namespace experiment
