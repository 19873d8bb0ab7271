// SPDX-License-Identifier: GPL-3.0-or-later
// The view in English: its context menu and the tooltips of nodes and links carry no Japanese
// once English is chosen, and are as before without the choice.
#include <gtest/gtest.h>

#include "features/common/feature_test_fixture.h"
#include "features/reading/node_hover.h"
#include "platform/framework/translation.h"
#include "tests/japanese_text.h"

namespace {

using platform::Language;

class EnglishView : public view_testing::FeatureTest {
 protected:
  void SetUp() override { ASSERT_TRUE(platform::InstallLanguage(Language::English)); }
  void TearDown() override { platform::InstallLanguage(Language::Japanese); }
};

TEST_F(EnglishView, ContextMenuAndTooltipsAreInEnglish) {
  const std::vector<platform::ViewAction> actions = view_->ContextActions();
  ASSERT_FALSE(actions.empty());
  for (const platform::ViewAction& a : actions)
    EXPECT_FALSE(HasJapanese(a.text)) << a.text.toStdString();
  const NodeRoute routes[] = {{1, {1}, 0.0}, {4, {1, 3, 4}, 2.5}, {5, {}, std::nullopt}};
  for (const NodeRoute& r : routes) {
    for (const bool target : {false, true}) {
      for (const std::vector<NodeLink>& links :
           {std::vector<NodeLink>{}, {{3, 0.5f, true}, {6, 2, false}}}) {
        const QString tip = NodeTooltip(r, links, target);
        EXPECT_FALSE(HasJapanese(tip)) << tip.toStdString();
      }
    }
  }
  for (const bool routed : {false, true})
    EXPECT_FALSE(HasJapanese(LinkTooltip(2, 3, 0.25f, routed)));
  EXPECT_TRUE(NodeTooltip(routes[1], {}, false).startsWith("Node 4\nRoute 1 → 3 → 4 (2 hops)"));

  platform::InstallLanguage(Language::Japanese);
  EXPECT_TRUE(NodeTooltip(routes[1], {}, false).startsWith(QString::fromUtf8("ノード 4")));
}

}  // namespace
