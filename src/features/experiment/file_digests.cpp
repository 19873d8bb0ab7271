// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/experiment/file_digests.h"

#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include "formats/layout.h"
#include "formats/text_file.h"

namespace experiment {

// Hashes an experiment's data files and compares two sets of hashes. A file that cannot be read
// gives no digest and so no entry in the folder's map, which the comparison then reports as
// changed if the saved set had it.
std::optional<QString> FileDigest(const QString& path) {
  // Only a regular file, opened without blocking: a FIFO put in a data file's place would
  // otherwise hang the window.
  std::string reason;
  const int fd = formats::OpenRegularFile(QFile::encodeName(path).toStdString(), &reason);
  if (fd < 0) return std::nullopt;
  QFile file;
  // On success the QFile owns the descriptor and closes it on every return below; on failure it is
  // still ours to close.
  if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return std::nullopt;
  }
  QCryptographicHash hash(QCryptographicHash::Sha256);
  // The file's own error is checked too, so a read that breaks off does not pass as the digest of
  // a shorter file.
  if (!hash.addData(&file) || file.error() != QFileDevice::NoError) return std::nullopt;
  return QString::fromLatin1(hash.result().toHex());
}

QStringList DataFileNames(const QString& graphFile) {
  QStringList names{formats::kConditionFile, graphFile, formats::kRouteFile, formats::kPathFile};
  // The graph file's name is chosen by the experiment and may equal one of the fixed names.
  names.removeDuplicates();
  return names;
}

Digests FolderDigests(const QString& folder, const QStringList& names) {
  Digests digests;
  const QDir dir(folder);
  for (const QString& name : names)
    if (const std::optional<QString> d = FileDigest(dir.filePath(name))) digests[name] = *d;
  return digests;
}

QStringList ChangedFiles(const Digests& saved, const Digests& now) {
  QStringList changed;
  for (const auto& [name, digest] : saved) {
    const auto it = now.find(name);
    // Files found only in `now` are never looked at. The result follows the map's order, by name.
    if (it == now.end() || it->second != digest) changed << name;
  }
  return changed;
}

}  // namespace experiment
