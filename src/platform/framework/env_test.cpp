// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/framework/env.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>

namespace platform {
namespace {

// A window manager titles the box with its caption: however short the text, the box is wide
// enough for the caption beside the manager's icon and buttons.
TEST(MessageBoxes, EachIsWideEnoughForItsCaption) {
  const MessageRecord rows[] = {
      {"File Not Open", "File Errer", MsgIcon::None},
      {"ノードとリンクの数が不適切です", "False", MsgIcon::Exclamation},
      {"x", "Tarvik", MsgIcon::Exclamation},
      {"x", "とても長い見出しの付いたメッセージボックスの例です", MsgIcon::Information},
  };
  for (const MessageRecord& row : rows) {
    SCOPED_TRACE(row.caption.toStdString());
    std::unique_ptr<QMessageBox> box = BuildMessageBox(row, nullptr);
    box->show();
    QApplication::processEvents();
    EXPECT_GE(box->width(), CaptionWidth(row.caption));
    EXPECT_GT(CaptionWidth(row.caption), QFontMetrics(box->font()).horizontalAdvance(row.caption));
    box->hide();
  }
}

}  // namespace
}  // namespace platform
