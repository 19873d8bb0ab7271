// SPDX-License-Identifier: GPL-3.0-or-later
// The front end's writes of whole files (exports, pictures, the dump, condition.dat): the atomic
// writer of the experiment's files, with its failures said in the interface's words.
#pragma once

#include <QByteArrayView>
#include <QString>

#include "formats/whole_file.h"

namespace platform {

// Writes `bytes` as the whole of the file `path` (a name as NameFromBytes carries it), or leaves
// the old file as it was and returns false with the reason in words ("ディスクに空きがありません").
// Only a regular file or a missing name is written; see formats::WriteFileAtomically.
bool WriteWholeFile(const QString& path, QByteArrayView bytes, QString* reason);

// Why a write failed, in words, without the file's name.
QString WriteFailureWords(const formats::WriteFailure& failure);

}  // namespace platform
