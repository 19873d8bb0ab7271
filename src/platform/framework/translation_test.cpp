// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/framework/translation.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

namespace platform {
namespace {

// Qt's own dialogs ("Look in", "Open", "Cancel") speak the program's language, Japanese first
// of all: Qt's translations are installed and loaded with the program's.
TEST(QtTranslations, QtsOwnDialogTextsFollowTheProgramsLanguage) {
  ASSERT_TRUE(InstallLanguage(Language::Japanese));
  EXPECT_NE(QCoreApplication::translate("QFileDialog", "Look in:"), "Look in:")
      << "Qt's Japanese translations are missing: run scripts/install-deps";
  EXPECT_NE(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel");
  EXPECT_NE(QCoreApplication::translate("QFileDialog", "&Open"), "&Open");
  ASSERT_TRUE(InstallLanguage(Language::English));
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel");
  InstallLanguage(Language::Japanese);
}

}  // namespace
}  // namespace platform
