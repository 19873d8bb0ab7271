// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/framework/file_writing.h"

#include <cerrno>
#include <cstring>
#include <string_view>

#include "formats/whole_file.h"
#include "platform/framework/translation.h"
#include "platform/os/byte_names.h"

namespace platform {
namespace {

// The words for the errors a user can do something about; the system's own words for the rest.
QString ErrorWords(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT: return Tr("ディスクに空きがありません");
    case EACCES:
    case EPERM: return Tr("書き込みが許可されていません");
    case EROFS: return Tr("読み取り専用のファイルシステムです");
    case ENOENT:
    case ENOTDIR: return Tr("フォルダがありません");
    case EFBIG: return Tr("ファイルが大きすぎます");
    case ENAMETOOLONG: return Tr("名前が長すぎます");
    case EIO: return Tr("ディスクの読み書きに失敗しました");
    default: return QString::fromLocal8Bit(std::strerror(error));
  }
}

QString KindWords(const std::string& kind) {
  if (kind == "a folder") return Tr("フォルダ");
  if (kind == "a FIFO") return QStringLiteral("FIFO");
  if (kind == "a device") return Tr("デバイス");
  if (kind == "a socket") return Tr("ソケット");
  if (kind == "a link to nothing") return Tr("行き先のないリンク");
  return QString::fromStdString(kind);
}

}  // namespace

QString WriteFailureWords(const formats::WriteFailure& failure) {
  if (failure.step() == formats::WriteStep::kNotRegular)
    return Tr("通常のファイルではありません（%1）").arg(KindWords(failure.kind()));
  return ErrorWords(failure.error());
}

bool WriteWholeFile(const QString& path, QByteArrayView bytes, QString* reason) {
  const QByteArray name = BytesOfName(path);
  try {
    formats::WriteFileAtomically(name.toStdString(),
                                 std::string_view(bytes.data(), static_cast<size_t>(bytes.size())));
    return true;
  } catch (const formats::WriteFailure& failure) {
    *reason = WriteFailureWords(failure);
  } catch (const std::exception& e) {
    *reason = QString::fromLocal8Bit(e.what());
  }
  return false;
}

}  // namespace platform
