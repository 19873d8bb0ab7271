// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/common/file_saving.h"

#include <QBuffer>

#include "data/app_context.h"
#include "platform/framework/env.h"
#include "platform/framework/file_writing.h"
#include "platform/framework/message_box.h"
#include "platform/framework/translation.h"

namespace features {

void SaveAsked(AppContext& context, const SaveFormat& format,
               const std::function<bool(const QString& path, QString* error)>& write) {
  const std::optional<QString> path =
      context.env.AskSaveFileName({format.caption, format.filter, format.name});
  // No path means the dialog gave no name: write is not called and nothing is said.
  if (!path) return;
  QString error;
  if (write(*path, &error))
    context.env.ShowInMessagePane(platform::Tr("%1 に保存しました").arg(*path));
  else {
    // Said in the pane too, where it stays after the box is gone.
    context.env.ShowInMessagePane(platform::Tr("%1 に書き込めません: %2").arg(*path, error));
    // arg takes the path and the reason in one call, so a "%2" inside the path stays as text and
    // is not replaced by the reason.
    platform::MessageBox(context.env,
                         platform::Tr("%1 に保存できませんでした。\n%2").arg(*path, error),
                         "エラー", platform::MsgIcon::Exclamation);
  }
}

}  // namespace features

bool SaveWhole(const QString& path, const QByteArray& bytes, QString* error) {
  return platform::WriteWholeFile(path, bytes, error);
}

// The picture is encoded in memory first, so a failed conversion returns before the file at path
// is touched.
bool SavePng(const QString& path, const QImage& image, QString* error) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // The format is named because a buffer has no file suffix to tell it; the suffix of path plays
  // no part.
  if (!image.save(&buffer, "PNG")) {
    *error = platform::Tr("画像を PNG に変換できませんでした");
    return false;
  }
  return SaveWhole(path, bytes, error);
}
