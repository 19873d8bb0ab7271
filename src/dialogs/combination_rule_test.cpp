// SPDX-License-Identifier: GPL-3.0-or-later
// The combination rule through the real search setup dialog: every combination reached in each
// of the three click orders, and the source change judging the combination it leaves.
#include <gtest/gtest.h>

#include "dialogs/dialog_test_world.h"
#include "dialogs/search_setup_dlg.h"
#include "res/dialog_ids.h"

namespace {

using dialogs::testing::DialogWorld;

// Radio ids by the codes of condition.dat: the operator buttons stand ＋ － × ÷.
int OperatorRadio(int code) {
  // Codes and buttons run in different orders: code 3 (－) is the second button, 1007, and code 2
  // (×) the third, 1008.
  return code == 1 ? 1006 : code == 3 ? 1007 : code == 2 ? 1008 : 1009;
}
// Codes count from 1, so range codes 1 to 3 give 1010 to 1012, and objective codes 1 and 2 below
// give 1013 and 1014.
int RangeRadio(int code) { return 1009 + code; }
int ObjectiveRadio(int code) { return 1012 + code; }

// The flags say when Execute is enabled, the opposite sense of DisablesExecute.
struct Combination {
  const char* name;
  int op, rng;  // operator and range codes
  bool maxEnabled, minEnabled;
};

// The table of allowed problems, by codes.
constexpr Combination kCombinations[] = {
    {"＋ ０～１", 1, 1, false, true}, {"＋ １～∞", 1, 2, false, true},
    {"＋ ０～∞", 1, 3, false, true},  {"× ０～１", 2, 1, true, false},
    {"× １～∞", 2, 2, false, true},   {"× ０～∞", 2, 3, true, true},
    {"－ ０～１", 3, 1, true, false}, {"－ １～∞", 3, 2, true, false},
    {"－ ０～∞", 3, 3, true, false},  {"÷ ０～１", 4, 1, false, true},
    {"÷ １～∞", 4, 2, true, false},   {"÷ ０～∞", 4, 3, true, true},
};

// Runs 12 operator and range pairs with 2 objectives and 3 choices of last click, 72 dialogs in
// all. The expected state does not depend on which click came last, so a radio whose condition
// disagrees with the other two fails under its own trace.
TEST(CombinationRule, EveryCombinationInEveryClickOrder) {
  DialogWorld world;
  for (const Combination& c : kCombinations) {
    for (int obj : {1, 2}) {
      const int radios[3] = {OperatorRadio(c.op), RangeRadio(c.rng), ObjectiveRadio(obj)};
      for (int last = 0; last < 3; ++last) {
        SCOPED_TRACE(std::string(c.name) + (obj == 1 ? " max" : " min") + ", last click on " +
                     std::to_string(radios[last]));
        // A new dialog for each order keeps selections from an earlier combination out of the
        // result.
        CSearchSetupDlg dlg(world.Context());
        ASSERT_TRUE(dlg.Create());
        // The other two radios are clicked first, in array order; the remaining one then gives the
        // final verdict.
        for (int i = 0; i < 3; ++i)
          if (i != last) {
            ASSERT_TRUE(dlg.Click(radios[i]));
          }
        ASSERT_TRUE(dlg.Click(radios[last]));
        EXPECT_EQ(dlg.GetDlgItem(res::kIdcSetupExecute).IsWindowEnabled(),
                  obj == 1 ? c.maxEnabled : c.minEnabled);
        // Turns the operator code back into the button index, with the same swap of 2 and 3 as in
        // OperatorRadio; range and objective are just the code less 1.
        EXPECT_EQ(dlg.m_nOperator, c.op == 1 ? 0 : c.op == 3 ? 1 : c.op == 2 ? 2 : 3);
        EXPECT_EQ(dlg.m_nRange, c.rng - 1);
        EXPECT_EQ(dlg.m_nObjective, obj - 1);
      }
    }
  }
}

TEST(CombinationRule, ClickingTheSelectedRadioJudgesAgain) {
  DialogWorld world;
  CSearchSetupDlg dlg(world.Context());
  ASSERT_TRUE(dlg.Create());
  ASSERT_TRUE(dlg.Click(res::kIdcObjectiveMax));  // ＋ maximised: forbidden
  EXPECT_FALSE(dlg.GetDlgItem(res::kIdcSetupExecute).IsWindowEnabled());
  ASSERT_TRUE(dlg.Click(res::kIdcOperatorMinus));  // － maximised: allowed
  EXPECT_TRUE(dlg.GetDlgItem(res::kIdcSetupExecute).IsWindowEnabled());
  // This click changes no selection; Execute must stay enabled, so judging again may not toggle
  // the button.
  ASSERT_TRUE(dlg.Click(res::kIdcOperatorMinus));
  EXPECT_TRUE(dlg.GetDlgItem(res::kIdcSetupExecute).IsWindowEnabled());
}

// The source moves the range without a range click; the rule still judges the result.
TEST(CombinationRule, SourceChangeJudgesTheResultingCombination) {
  struct Row {
    const char* name;
    // Clicks made on top of the dialog's initial selection; an empty list tests that selection
    // itself.
    std::vector<int> problemClicks;
    bool afterDataFile, afterGenerated;
  };
  const Row rows[] = {
      {"× minimised: forbidden over 0-1, allowed over 0-inf", {1008}, true, false},
      {"÷ maximised: forbidden over 0-1, allowed over 0-inf", {1009, 1013}, true, false},
      {"＋ maximised: forbidden with every range", {1013}, false, false},
      {"－ minimised: forbidden with every range", {1007}, false, false},
      {"－ maximised: allowed with every range", {1007, 1013}, true, true},
      {"defaults: allowed both ways", {}, true, true},
  };
  DialogWorld world;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CSearchSetupDlg dlg(world.Context());
    ASSERT_TRUE(dlg.Create());
    for (int id : row.problemClicks) ASSERT_TRUE(dlg.Click(id));
    ASSERT_TRUE(dlg.Click(res::kIdcSourceDataFile));
    // The data file source moves the range to index 2, 0 to infinity, where × and ÷ are allowed
    // with either objective.
    EXPECT_EQ(dlg.m_nRange, 2);
    EXPECT_EQ(dlg.GetDlgItem(res::kIdcSetupExecute).IsWindowEnabled(), row.afterDataFile);
    ASSERT_TRUE(dlg.Click(res::kIdcSourceGenerated));
    // Going back to the generated source sets the range to index 0. For × minimised this turns an
    // allowed problem into a forbidden one, so Execute has to be disabled without a click on a
    // problem radio.
    EXPECT_EQ(dlg.m_nRange, 0);
    EXPECT_EQ(dlg.GetDlgItem(res::kIdcSetupExecute).IsWindowEnabled(), row.afterGenerated);
  }
}

}  // namespace
