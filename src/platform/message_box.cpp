/*
 * Turns a text or a failure into a record that the current environment logs and then shows. The
 * two reports build their text and go through the same call, ignoring its answer.
 */
#include "platform/message_box.h"

#include "platform/strings.h"
#include "res/program_settings.h"

namespace platform {

int MessageBox(const QString& text, const QString& caption, MsgIcon icon) {
  const MessageRecord box{text, caption, icon};
  Env& env = Env::Current();
  env.LogMessage(box);
  env.ShowMessageBox(box);
  // The answer is fixed, whatever the environment did with the box.
  return kIdOk;
}

void ReportFileException(const std::string& fileName) {
  const QString text =
      fileName.empty()
          ? QString("ファイル名が指定されていないため、開くことができません。")
          : QString("%1 が見つからないか、開くことができません。").arg(QString::fromStdString(fileName));
  MessageBox(text, LoadString(res::kIdsFileErrorCaption), MsgIcon::Exclamation);
}

// A null `what` selects the out-of-memory text.
void ReportHandlerFailure(const char* what) {
  const QString text = what ? QString("操作を続けられませんでした。%1").arg(QString::fromLocal8Bit(what))
                            : QString("メモリが不足しています。");
  MessageBox(text.trimmed(), LoadString(res::kIdsFileErrorCaption), MsgIcon::Exclamation);
}

}  // namespace platform
