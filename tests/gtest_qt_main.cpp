// SPDX-License-Identifier: GPL-3.0-or-later
// Test main for binaries that use Qt widgets: an offscreen application, a private profile
// folder so tests never touch the user's settings, and the dialog fonts in place.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/framework/dialog_units.h"
#include "platform/framework/guarded_application.h"
#include "res/program_settings.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir profile;
  qputenv("XDG_CONFIG_HOME", profile.path().toUtf8());
  ::testing::InitGoogleTest(&argc, argv);
  // The program's own application object, whose guard the tests of it rely on.
  platform::GuardedApplication app(argc, argv);
  platform::InstallFontSubstitutions(res::kFontSubstitutions);
  return RUN_ALL_TESTS();
}
