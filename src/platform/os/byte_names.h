// SPDX-License-Identifier: GPL-3.0-or-later
// File names as the system has them, bytes that need not be UTF-8, carried in a QString without
// loss: each byte that is not part of a valid UTF-8 sequence becomes one lone low surrogate
// (U+DC80 to U+DCFF, which UTF-8 itself can never yield), and turns back into the same byte on the
// way out. A name that is valid UTF-8 is its ordinary QString.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace platform {

QString NameFromBytes(QByteArrayView bytes);
QByteArray BytesOfName(const QString& name);

}  // namespace platform
