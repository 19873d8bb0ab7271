// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/framework/report_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

namespace platform {
namespace {

// Nobody but the program hands the keyboard on when the report closes (no window manager): it
// goes back to the window the report was read beside, whether closed by its button or by Escape.
TEST(ReportWindow, ClosingHandsTheKeyboardBackToTheMainWindow) {
  QWidget main;
  main.resize(400, 300);
  main.show();
  main.activateWindow();
  QApplication::processEvents();
  ASSERT_EQ(QApplication::activeWindow(), &main);
  ReportWindow report(&main);
  report.Fill({"経路の検査", "経路は正しい", {"種類"}, {{"a"}}}, [](int) {});
  report.Show();
  QApplication::processEvents();
  ASSERT_EQ(QApplication::activeWindow(), report.Widget());
  report.Close();
  QApplication::processEvents();
  EXPECT_EQ(QApplication::activeWindow(), &main);
}

}  // namespace
}  // namespace platform
