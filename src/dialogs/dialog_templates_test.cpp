// SPDX-License-Identifier: GPL-3.0-or-later
// The five dialogs built from their templates: caption, size and every control at its place in
// dialog units, in the dialog font; tab order as in the template; radio groups exclusive within
// their template group only.
#include <gtest/gtest.h>

#include <QDialog>
#include <QFontInfo>
#include <QWidget>
#include <algorithm>
#include <memory>

#include "dialogs/about_dlg.h"
#include "dialogs/dialog_test_world.h"
#include "dialogs/node_info_dlg.h"
#include "dialogs/search_setup_dlg.h"
#include "dialogs/solve_status_dlg.h"
#include "dialogs/target_search_dlg.h"
#include "platform/framework/dialog_units.h"
#include "res/dialog_ids.h"

namespace {

using dialogs::testing::DialogWorld;
using dialogs::testing::MakeDialog;

// The table fixes caption, size and control count by hand; positions are compared with the
// template records converted to pixels, so the expectations follow whatever font the dialog runs
// in.
TEST(DialogTemplates, EveryControlSitsWhereItsTemplatePutsIt) {
  struct Row {
    int id;
    const char* caption;
    int width, height, controls;
  };
  const Row rows[] = {
      {100, "About Orlenby", 261, 65, 8},
      {131, "実行状態", 171, 151, 16},
      {132, "経路探索用ファイル設定及び実行", 221, 325, 28},
      {133, "特定経路探索", 235, 93, 11},
      {134, "ノード情報", 154, 216, 5},
  };
  DialogWorld world;
  // Must exist before the loop: the node information dialog (134) reads condition.dat while it
  // opens.
  world.Write("condition.dat", "0003 0002 1 1 2");
  for (const Row& row : rows) {
    SCOPED_TRACE(row.caption);
    std::unique_ptr<platform::Dialog> dlg = MakeDialog(row.id, world.Context());
    ASSERT_TRUE(dlg->Create());
    EXPECT_EQ(dlg->Caption(), row.caption);
    EXPECT_EQ(dlg->Widget()->windowTitle(), row.caption);
    const res::DialogTemplate& t = *dlg->Template();
    EXPECT_EQ(t.width, row.width);
    EXPECT_EQ(t.height, row.height);
    EXPECT_STREQ(t.fontFace, "ＭＳ Ｐゴシック");
    EXPECT_EQ(t.pointSize, 9);
    EXPECT_EQ(QFontInfo(dlg->Widget()->font()).family(), "IPAPGothic");
    // Taken from the font of the created dialog, because dialog units scale with the font; fixed
    // pixel numbers would hold for one font only.
    const platform::BaseUnits base = platform::DialogBaseUnits(dlg->Widget()->font());
    EXPECT_EQ(dlg->Widget()->size(),
              platform::DialogUnitsToPixels(base, 0, 0, t.width, t.height).size());
    // Stops the test on a wrong count, since the loop below pairs Controls() with t.controls by
    // index and relies on both being in template order.
    ASSERT_EQ(static_cast<int>(t.controls.size()), row.controls);
    std::vector<platform::Control> controls = dlg->Controls();
    for (size_t i = 0; i < controls.size(); ++i) {
      const res::ControlTemplate& c = t.controls[i];
      SCOPED_TRACE("control " + std::to_string(c.id) + " at index " + std::to_string(i));
      if (c.kind == res::ControlKind::Icon) continue;  // drawn at the icon's own 32 x 32
      // These controls are left out of the text comparison because their window text may differ
      // from the template's. The status ids are tested as a range, so every id between the two
      // ends is exempt as well.
      const bool filledIn = (c.id >= res::kIdcStatusGraph && c.id <= res::kIdcStatusArg) ||
                            c.id == res::kIdcTargetMax;
      if (c.text && c.kind != res::ControlKind::Edit && !filledIn) {
        EXPECT_EQ(controls[i].GetWindowText(), QString::fromUtf8(c.text));
      }
      const QRect want = platform::DialogUnitsToPixels(base, c.x, c.y, c.width, c.height);
      const QRect got = controls[i].Widget()->geometry();
      // Position and height must match exactly for every kind that gets here; only the width has
      // some play, and only for the three text kinds.
      EXPECT_EQ(got.topLeft(), want.topLeft());
      EXPECT_EQ(got.height(), want.height());
      // Texts that the stand-in font would cut off may grow to the right, never shrink.
      const bool text = c.kind == res::ControlKind::Static ||
                        c.kind == res::ControlKind::RadioButton ||
                        c.kind == res::ControlKind::CheckBox;
      if (!text) {
        EXPECT_EQ(got.width(), want.width());
        continue;
      }
      EXPECT_GE(got.width(), want.width());
      const QWidget* w = controls[i].Widget();
      // Measures the template's text, also for the controls exempted above. A control without text
      // gives a null QString with advance 0, so the check then holds at any width.
      EXPECT_GE(got.width(), w->fontMetrics().horizontalAdvance(QString::fromUtf8(c.text)));
    }
  }
}

TEST(DialogTemplates, TabOrderIsTheTemplateOrder) {
  DialogWorld world;
  CSearchSetupDlg dlg(world.Context());
  ASSERT_TRUE(dlg.Create());
  // The expected order is that of Controls(), reduced to what the Tab key can reach.
  std::vector<int> order;
  for (platform::Control& c : dlg.Controls())
    if (c.Widget()->focusPolicy() & Qt::TabFocus) order.push_back(c.Id());
  std::vector<int> chain;
  // Needs at least one control that takes Tab focus, as front() on an empty vector is undefined.
  QWidget* first = dlg.GetDlgItem(order.front()).Widget();
  QWidget* w = first;
  // Qt's focus chain is a ring, so the walk ends when it is back at the first widget. The test
  // sits at the bottom because w equals first on entry.
  do {
    // The ring can also hold widgets that are not controls or take no Tab focus; looking each one
    // up among the controls drops them and turns the rest into ids.
    for (platform::Control& c : dlg.Controls())
      if (c.Widget() == w && (w->focusPolicy() & Qt::TabFocus)) chain.push_back(c.Id());
    w = w->nextInFocusChain();
  } while (w != first);
  EXPECT_EQ(chain, order);
}

TEST(DialogTemplates, RadioGroupsAreTheTemplateGroups) {
  DialogWorld world;
  CSearchSetupDlg dlg(world.Context());
  ASSERT_TRUE(dlg.Create());
  ASSERT_TRUE(dlg.Click(res::kIdcObjectiveMax));
  EXPECT_TRUE(dlg.GetDlgItem(res::kIdcObjectiveMax).GetCheck());
  EXPECT_FALSE(dlg.GetDlgItem(res::kIdcObjectiveMin).GetCheck());
  // The other groups must keep the choices they opened with after a click on the objective.
  EXPECT_TRUE(dlg.GetDlgItem(res::kIdcOperatorPlus).GetCheck());
  EXPECT_TRUE(dlg.GetDlgItem(res::kIdcRangeZeroOne).GetCheck());
  EXPECT_TRUE(dlg.GetDlgItem(res::kIdcSourceGenerated).GetCheck());
  // The same check the other way round: a click among the operators clears plus but leaves the
  // objective chosen above.
  ASSERT_TRUE(dlg.Click(res::kIdcOperatorDivide));
  EXPECT_FALSE(dlg.GetDlgItem(res::kIdcOperatorPlus).GetCheck());
  EXPECT_TRUE(dlg.GetDlgItem(res::kIdcObjectiveMax).GetCheck());
}

}  // namespace
