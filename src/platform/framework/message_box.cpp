// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/framework/message_box.h"

#include "platform/framework/strings.h"
#include "platform/framework/translation.h"

namespace platform {

int MessageBox(Env& env, const QString& text, const QString& caption, MsgIcon icon) {
  // The box shows, and the log records, the texts in the chosen language.
  const MessageRecord box{Tr(text), Tr(caption), icon};
  env.LogMessage(box);
  env.ShowMessageBox(box);
  return kIdOk;
}

void ReportFileException(Env& env, const std::string& fileName, std::size_t longLine) {
  const QString name = QString::fromStdString(fileName);
  const QString text =
      fileName.empty() ? Tr("ファイル名が指定されていないため、開くことができません。")
      : longLine > 0
          ? Tr("%1 の %2 行目が長すぎるため、開くことができません（1 行は %3 バイトまで）。")
                .arg(name)
                .arg(longLine)
                .arg(formats::kMaxLineBytes)
          : Tr("%1 が見つからないか、開くことができません。").arg(name);
  MessageBox(env, text, LoadString(env.Choices().fileErrorCaption), MsgIcon::Exclamation);
}

void ReportHandlerFailure(Env& env, const char* what) {
  const QString text = what ? Tr("操作を続けられませんでした。%1").arg(QString::fromLocal8Bit(what))
                            : Tr("メモリが不足しています。");
  MessageBox(env, text.trimmed(), LoadString(env.Choices().fileErrorCaption), MsgIcon::Exclamation);
}

}  // namespace platform
