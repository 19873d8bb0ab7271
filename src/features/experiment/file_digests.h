// SPDX-License-Identifier: GPL-3.0-or-later
// SHA-256 digests of an experiment's data files, to tell on reopening which of them changed
// since the experiment was saved.
#pragma once

#include <QString>
#include <QStringList>
#include <map>
#include <optional>

namespace experiment {

using Digests = std::map<QString, QString>;  // file name -> SHA-256, lower-case hex

// The digest of the file's bytes; nullopt when it cannot be read.
std::optional<QString> FileDigest(const QString& path);

// The data files of the experiment: condition.dat, the graph file, route.dat and path.dat.
QStringList DataFileNames(const QString& graphFile);

// The digests of those of `names` that the folder holds.
Digests FolderDigests(const QString& folder, const QStringList& names);

// The files whose digest differs from the saved one or that are gone, by name; a
// file that was not saved is not compared.
QStringList ChangedFiles(const Digests& saved, const Digests& now);

}  // namespace experiment
