// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/framework/dialog_units.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QLineEdit>
#include <QRawFont>
#include <QTextLayout>
#include <QToolTip>
#include <QWidget>

#include "platform/framework/dialog.h"
#include "platform/framework/env.h"
#include "platform/framework/message_box.h"

namespace platform {
namespace {

// Checks the font measurements, the unit conversion and the behaviour of Dialog and its controls.
// The dialog tests share one small template and TestDialog, which counts clicks, records scrolls
// and exchanges two radio indexes and a text. Most of them build the window with Create, act
// through calls such as Click, TypeText and PressEnter, and then compare the controls with the
// variables; one goes through DoModal with a scripted loop. The two tests that depend on the
// IPAPGothic font skip themselves when it is not installed.
TEST(DialogUnits, TheJapaneseDialogFontGivesSevenByThirteen) {
  if (!QFontDatabase::families().contains("IPAPGothic")) GTEST_SKIP() << "IPAPGothic missing";
  const QFont font = DialogFont("ＭＳ Ｐゴシック", 9);
  EXPECT_EQ(QFontInfo(font).family(), "IPAPGothic");
  const BaseUnits base = DialogBaseUnits(font);
  EXPECT_EQ(base.x, 7);
  EXPECT_EQ(base.y, 13);
}

// The families a line is drawn in: one per run of glyphs of one font.
QStringList FamiliesOf(const QString& text, const QFont& font) {
  // The glyph runs exist only after a line has been laid out, hence the begin, create and end
  // calls before they are read.
  QTextLayout layout(text, font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  QStringList families;
  for (const QGlyphRun& run : layout.glyphRuns())
    if (!families.contains(run.rawFont().familyName())) families << run.rawFont().familyName();
  return families;
}

// Lines of the status bar, the tooltips and the link rows: one family for kana, kanji and digits,
// in every widget's font and the tooltips'.
TEST(InterfaceFont, AJapaneseLineIsDrawnInOneFamily) {
  if (!QFontDatabase::families().contains("IPAPGothic")) GTEST_SKIP() << "IPAPGothic missing";
  // The application font is shared by the whole process, so it is kept here and put back at the
  // end for the tests that follow.
  const QFont before = QApplication::font();
  SetInterfaceFontFamily("IPAPGothic");
  const QString lines[] = {"ノード 18 への経路 1 → 9 → 3 → 18", "ノード 7\n値 0.483",
                           "18  →  3   1.587", "経路 0 本、すべてのノードに到達"};
  for (const QString& line : lines) {
    SCOPED_TRACE(line.toStdString());
    EXPECT_EQ(FamiliesOf(line, QApplication::font()), QStringList{"IPAPGothic"});
    EXPECT_EQ(FamiliesOf(line, QToolTip::font()), QStringList{"IPAPGothic"});
    // A widget takes the application font when it is created, so a new one is made for the check.
    EXPECT_EQ(FamiliesOf(line, QWidget().font()), QStringList{"IPAPGothic"});
  }
  EXPECT_EQ(QApplication::font().pointSizeF(), before.pointSizeF()) << "the system's size stays";
  QApplication::setFont(before);
  QToolTip::setFont(before);
}

TEST(DialogUnits, ConversionRoundsLikeMulDiv) {
  const BaseUnits base{7, 13};
  // Width: 50 * 7 / 4 = 87.5, rounded to 88. Height: 14 * 13 / 8 = 22.75, rounded to 23.
  EXPECT_EQ(DialogUnitsToPixels(base, 4, 8, 50, 14), QRect(7, 13, 88, 23));
  // The four values before rounding are 1.75, 1.625, 3.5 and 4.875; cutting off the fraction would
  // give 1, 1, 3 and 4.
  EXPECT_EQ(DialogUnitsToPixels(base, 1, 1, 2, 3), QRect(2, 2, 4, 5));
  EXPECT_EQ(DialogUnitsToPixels(base, 0, 0, 0, 0), QRect(0, 0, 0, 0));
}

// A small template that exercises what the dialogs rely on.
constexpr res::ControlTemplate kControls[] = {
    {10, res::ControlKind::RadioButton, "a", 5, 5, 30, 10, res::kGroup | res::kTabStop},
    {11, res::ControlKind::RadioButton, "b", 40, 5, 30, 10, 0},
    {12, res::ControlKind::RadioButton, "c", 5, 20, 30, 10, res::kGroup},
    {13, res::ControlKind::RadioButton, "d", 40, 20, 30, 10, 0},
    {20, res::ControlKind::PushButton, "go", 5, 40, 40, 14, res::kGroup | res::kTabStop},
    {21, res::ControlKind::PushButton, "off", 50, 40, 40, 14, res::kDisabled},
    {30, res::ControlKind::Edit, "", 5, 60, 40, 14, res::kBorder},
    {31, res::ControlKind::Trackbar, "", 5, 80, 40, 13, res::kTabStop},
    {res::kStaticId, res::ControlKind::Static, "label", 5, 100, 40, 8, 0},
};
// The template and its controls are constants with static storage, so the pointers that Dialog
// keeps into them stay valid.
constexpr res::DialogTemplate kTemplate{9001, "Test", 120,      120, "ＭＳ Ｐゴシック",
                                        9,    false,  kControls};

class TestDialog : public Dialog {
 public:
  explicit TestDialog(Env& env) : Dialog(env, kTemplate) {
    OnClicked(20, [this] { ++goClicks; });
    // Control 21 is disabled in the template; its handler is there so that a click getting through
    // would show in offClicks.
    OnClicked(21, [this] { ++offClicks; });
    OnHScroll([this](int id) { scrolled.push_back(id); });
  }
  int first = -1;
  int second = -1;
  QString text = "start";
  int goClicks = 0;
  int offClicks = 0;
  std::vector<int> scrolled;

 protected:
  void DoDataExchange(DataExchange& dx) override {
    // 10 and 12 carry the group style and so begin the two radio groups; 11 and 13 belong to them
    // by following.
    DDX_Radio(dx, 10, first);
    DDX_Radio(dx, 12, second);
    DDX_Text(dx, 30, text);
  }
};

TEST(Dialog, RadioGroupsFollowTheTemplateGroupsAndMinusOneMeansNone) {
  RecordingEnv env;
  TestDialog dlg(env);
  ASSERT_TRUE(dlg.Create());
  // Create has already run the exchange through OnInitDialog with first at -1, which leaves both
  // buttons unchecked.
  EXPECT_EQ(dlg.GetDlgItem(10).GetCheck() + dlg.GetDlgItem(11).GetCheck(), 0);
  // Indexes count within a group: 1 in the first group is control 11, and 0 in the second is
  // control 12.
  dlg.first = 1;
  dlg.second = 0;
  dlg.UpdateData(false);
  EXPECT_EQ(dlg.GetDlgItem(11).GetCheck(), 1);
  EXPECT_EQ(dlg.GetDlgItem(12).GetCheck(), 1);
  // Clicking 10 unchecks 11 through their shared button group, so first reads back as 0; 13 is
  // second in its group and reads as 1.
  EXPECT_TRUE(dlg.Click(10));
  EXPECT_TRUE(dlg.Click(13));
  dlg.UpdateData(true);
  EXPECT_EQ(dlg.first, 0);
  EXPECT_EQ(dlg.second, 1) << "a click in one group leaves the other group alone";
}

TEST(Dialog, DisabledControlsRefuseClicksAndEnterClosesWithoutTheButtons) {
  RecordingEnv env;
  TestDialog dlg(env);
  ASSERT_TRUE(dlg.Create());
  EXPECT_FALSE(dlg.Click(21));
  EXPECT_EQ(dlg.offClicks, 0);
  EXPECT_TRUE(dlg.Click(20));
  EXPECT_EQ(dlg.goClicks, 1);
  EXPECT_TRUE(dlg.TypeText(30, "typed"));
  // Enter calls OnOK directly, so goClicks stays at 1. The window is not on screen, so ending the
  // dialog only changes its state.
  dlg.PressEnter();
  EXPECT_FALSE(dlg.IsRunning());
  EXPECT_EQ(dlg.Result(), kIdOk);
  EXPECT_EQ(dlg.text, "typed") << "OK reads the controls back";
  EXPECT_EQ(dlg.goClicks, 1);
}

TEST(Dialog, EscapeCancelsWithoutReadingTheControls) {
  RecordingEnv env;
  TestDialog dlg(env);
  ASSERT_TRUE(dlg.Create());
  dlg.TypeText(30, "typed");
  dlg.PressEscape();
  // The edit holds "typed" by now, but OnCancel ends the dialog without UpdateData, so the
  // variable keeps its first value.
  EXPECT_EQ(dlg.Result(), kIdCancel);
  EXPECT_EQ(dlg.text, "start");
}

TEST(Dialog, TrackbarsClampLikeATrackbarAndReportMoves) {
  RecordingEnv env;
  TestDialog dlg(env);
  ASSERT_TRUE(dlg.Create());
  Control bar = dlg.GetDlgItem(31);
  bar.SetRangeMin(3);
  bar.SetRangeMax(50);
  bar.SetPos(99);
  EXPECT_EQ(bar.GetPos(), 50);
  bar.SetRange(2, 0);  // an inverted range: the minimum is applied first, then the maximum
  // 2 is not below the minimum of 2 but is above the maximum of 0, so the position becomes 0.
  bar.SetPos(2);
  EXPECT_EQ(bar.GetPos(), 0);
  bar.SetRange(3, 50);
  EXPECT_TRUE(dlg.MoveSlider(31, 7));
  EXPECT_EQ(bar.GetPos(), 7);
  // One entry shows that MoveSlider reports once and that the SetPos and SetRange calls before it
  // report nothing.
  EXPECT_EQ(dlg.scrolled, std::vector<int>{31});
}

TEST(Dialog, ModalRunsThroughTheEnvironmentAndAnUnknownTemplateFails) {
  RecordingEnv env;
  env.modalLoop = [](Dialog& d) { d.Click(20); };
  TestDialog dlg(env);
  // The handler of control 20 does not end the dialog, so the cancel code comes from the
  // environment's RunModal.
  EXPECT_EQ(dlg.DoModal(), kIdCancel) << "the loop ended without closing it";
  EXPECT_EQ(dlg.goClicks, 1);
  // No template has this id, so DoModal returns before it reaches RunModal and the scripted loop
  // is not run again.
  Dialog missing(env, 424242);
  EXPECT_EQ(missing.DoModal(), -1);
}

}  // namespace
}  // namespace platform
