/*
 * Checks against the Qt translations on the machine that loading Japanese changes dialog texts and
 * that a failed load keeps them.
 */
#include "platform/translations.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

namespace platform {
namespace {

TEST(QtTranslations, QtsOwnDialogTextsComeInJapanese) {
  ASSERT_TRUE(LoadQtTranslations(QLocale(QLocale::Japanese, QLocale::Japan)))
      << "Qt's Japanese translations are missing: run scripts/install-deps";
  // translate returns the source text when nothing translates it, so a different result proves a
  // translation was found.
  EXPECT_NE(QCoreApplication::translate("QFileDialog", "Look in:"), "Look in:");
  EXPECT_NE(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel");
  EXPECT_FALSE(LoadQtTranslations(QLocale(QLocale::Zulu)));
  EXPECT_NE(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel")
      << "a language Qt lacks leaves the installed one in force";
}

}  // namespace
}  // namespace platform
