// SPDX-License-Identifier: GPL-3.0-or-later
// The English interface: with English chosen every text of the menus, the string table and the
// dialogs comes out in English, and each dialog label is shown whole, inside its dialog and
// without running into a control that its Japanese form leaves clear.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialog>
#include <QGroupBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <memory>
#include <set>
#include <utility>

#include "dialogs/about_dlg.h"
#include "dialogs/dialog_test_world.h"
#include "dialogs/node_info_dlg.h"
#include "dialogs/search_setup_dlg.h"
#include "dialogs/solve_status_dlg.h"
#include "dialogs/target_search_dlg.h"
#include "platform/framework/strings.h"
#include "platform/framework/translation.h"
#include "res/resources.h"
#include "tests/japanese_text.h"

namespace {

using dialogs::testing::DialogWorld;
using dialogs::testing::MakeDialog;
using platform::Language;
using res::ControlKind;

// The template ids MakeDialog can build; the translation test and the layout test both run over
// them.
constexpr int kDialogs[] = {100, 131, 132, 133, 134};

// The language is global state that outlives a test, so TearDown goes back to Japanese; otherwise
// tests that run later in the same program would start in English.
class English : public ::testing::Test {
 protected:
  // A fatal failure here makes GoogleTest skip the test body, so no test runs on untranslated
  // texts.
  void SetUp() override { ASSERT_TRUE(platform::InstallLanguage(Language::English)); }
  void TearDown() override { platform::InstallLanguage(Language::Japanese); }
};

// Calls itself for submenus and ends at items whose children are empty. The traces of the outer
// items stay active, so a failure names the whole menu path.
void ExpectMenuInEnglish(std::span<const res::MenuItem> items) {
  for (const res::MenuItem& item : items) {
    SCOPED_TRACE(item.text);
    EXPECT_FALSE(HasJapanese(platform::Tr(item.text))) << platform::Tr(item.text).toStdString();
    ExpectMenuInEnglish(item.children);
  }
}

// Menus, captions and controls are translated from their source text, the string table by id. What
// is tested is that no Japanese is left, not a particular English wording.
TEST_F(English, EveryTableTextIsTranslated) {
  ExpectMenuInEnglish(res::MainMenu());
  for (const res::StringEntry& e : res::StringTable()) {
    SCOPED_TRACE(e.id);
    EXPECT_FALSE(HasJapanese(platform::LoadString(e.id)))
        << platform::LoadString(e.id).toStdString();
  }
  for (const int id : kDialogs) {
    const res::DialogTemplate& t = *res::FindDialogTemplate(id);
    SCOPED_TRACE(t.caption);
    EXPECT_FALSE(HasJapanese(platform::Tr(t.caption)));
    for (const res::ControlTemplate& c : t.controls) {
      // A control may come without text, and an icon's text is not shown as a label.
      if (!c.text || c.kind == ControlKind::Icon) continue;
      SCOPED_TRACE(c.text);
      EXPECT_FALSE(HasJapanese(platform::Tr(c.text))) << platform::Tr(c.text).toStdString();
    }
  }
}

TEST_F(English, WithoutTheChoiceNothingIsTranslated) {
  // Undoes the choice made in SetUp. The same calls are then repeated in English, which shows that
  // each lookup follows the language installed at that moment.
  platform::InstallLanguage(Language::Japanese);
  EXPECT_EQ(platform::LoadString(res::kIdsIdle), QString::fromUtf8("ﾚﾃﾞｨ"));
  EXPECT_EQ(platform::Tr("実行"), QString::fromUtf8("実行"));
  ASSERT_TRUE(platform::InstallLanguage(Language::English));
  EXPECT_EQ(platform::LoadString(res::kIdsIdle), "Ready");
  // The placeholder has to survive translation, or arg(3) would have nothing to fill.
  EXPECT_EQ(platform::Tr("%1 個").arg(3), "3 nodes");
}

// Where a control's text is painted, in the dialog's pixels: a label from its left edge as far
// as its text reaches; a button or group box within its own frame.
QRect PaintedRect(const platform::Control& c, const res::ControlTemplate& t) {
  QRect r = c.Widget()->geometry();
  // A label may be wider than its text, and the spare part paints nothing: a widget 120 wide with
  // a size hint of 80 counts as 80. Taking the smaller value keeps a hint larger than the widget
  // from widening the rectangle.
  if (t.kind == ControlKind::Static || t.kind == ControlKind::RadioButton ||
      t.kind == ControlKind::CheckBox)
    r.setWidth(std::min(r.width(), c.Widget()->sizeHint().width()));
  return r;
}

// Edits, icons, trackbars and group boxes are left out, so in Collisions a pair needs at least one
// control that shows text.
bool ShowsText(ControlKind kind) {
  return kind == ControlKind::Static || kind == ControlKind::RadioButton ||
         kind == ControlKind::CheckBox || kind == ControlKind::PushButton ||
         kind == ControlKind::DefPushButton;
}

// The pairs of controls (template indexes) whose painted rectangles meet.
std::set<std::pair<size_t, size_t>> Collisions(platform::Dialog& dlg) {
  std::vector<platform::Control> controls = dlg.Controls();
  const auto& t = dlg.Template()->controls;
  std::set<std::pair<size_t, size_t>> meet;
  for (size_t i = 0; i < controls.size(); ++i) {
    if (!ShowsText(t[i].kind)) continue;
    // Runs over all indexes, not only those after i, because the two roles differ: an edit at 2
    // and a label at 5 are found only with i = 5 and j = 2.
    for (size_t j = 0; j < controls.size(); ++j) {
      // A group box encloses other controls, so its rectangle would meet each of them.
      if (i == j || t[j].kind == ControlKind::GroupBox) continue;
      // Storing the smaller index first makes (2, 5) and (5, 2) one entry, and lets the sets of
      // two dialogs be compared.
      if (PaintedRect(controls[i], t[i]).intersects(PaintedRect(controls[j], t[j])))
        meet.insert({std::min(i, j), std::max(i, j)});
    }
  }
  return meet;
}

TEST_F(English, EveryDialogLabelIsShownWhole) {
  DialogWorld world;
  // The longest texts the solve status fills in: the widest counts and algorithm names.
  for (const char* condition : {"0050 0100 4 3 1", "0050 0100 2 1 1"})
    for (const int id : kDialogs) {
      world.Write("condition.dat", condition);
      // The Japanese dialog is built first, as the baseline. The language has to be switched
      // before each dialog is made, and condition.dat written before both, so that the two differ
      // in language only.
      platform::InstallLanguage(Language::Japanese);
      std::unique_ptr<platform::Dialog> japanese = MakeDialog(id, world.Context());
      ASSERT_TRUE(japanese->Create());
      // Pairs are template indexes, so the same pair means the same two controls in the English
      // dialog built from that template.
      const auto allowed = Collisions(*japanese);
      ASSERT_TRUE(platform::InstallLanguage(Language::English));
      std::unique_ptr<platform::Dialog> dlg = MakeDialog(id, world.Context());
      ASSERT_TRUE(dlg->Create());
      SCOPED_TRACE(dlg->Caption().toStdString());
      EXPECT_FALSE(HasJapanese(dlg->Caption()));
      const QDialog& window = *dlg->Widget();
      EXPECT_LE(window.fontMetrics().horizontalAdvance(dlg->Caption()), window.width() - 48)
          << "the caption leaves room for the title bar's button";
      std::vector<platform::Control> controls = dlg->Controls();
      const auto& templates = dlg->Template()->controls;
      for (size_t i = 0; i < controls.size(); ++i) {
        const res::ControlTemplate& t = templates[i];
        if (t.kind == ControlKind::Icon || t.kind == ControlKind::Edit ||
            t.kind == ControlKind::Trackbar)
          continue;
        const QWidget& w = *controls[i].Widget();
        const QString text = controls[i].GetWindowText();
        SCOPED_TRACE(text.toStdString());
        EXPECT_FALSE(HasJapanese(text));
        // QRect::right() is left + width - 1, so a control ending on the dialog's last pixel
        // column still passes.
        EXPECT_LE(w.geometry().right(), window.width() - 1) << "inside the dialog";
        QString plain = text;
        // The ampersand marks the shortcut letter and takes no room when painted: "&Run" is
        // measured as "Run".
        plain.remove('&');
        const int advance = w.fontMetrics().horizontalAdvance(plain);
        if (t.kind == ControlKind::GroupBox) {
          EXPECT_LE(advance + 16, w.width()) << "the title fits the frame";
        } else if (t.kind == ControlKind::PushButton || t.kind == ControlKind::DefPushButton) {
          EXPECT_LE(advance + 6, w.width()) << "the text fits the button";
        } else {
          // For labels and for radio and check boxes the size hint is the measure, as it includes
          // the indicator beside the text.
          EXPECT_GE(w.width(), w.sizeHint().width()) << "the label is not cut off";
        }
      }
      for (const auto& [a, b] : Collisions(*dlg)) {
        // Controls that already meet in Japanese are accepted; only a pair that is new in English
        // fails.
        if (allowed.count({a, b})) continue;
        ADD_FAILURE() << "\"" << controls[a].GetWindowText().toStdString() << "\" runs into \""
                      << controls[b].GetWindowText().toStdString() << "\" (control "
                      << templates[b].id << ")";
      }
    }
}

}  // namespace
