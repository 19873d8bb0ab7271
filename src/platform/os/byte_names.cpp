// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/os/byte_names.h"

namespace platform {
namespace {

constexpr char16_t kEscapeBase = 0xDC00;

// The length of the valid UTF-8 sequence that starts at `at`, or 0 when the byte there does
// not start one (overlong forms, surrogates and values past U+10FFFF are not valid).
int ValidSequence(QByteArrayView b, qsizetype at) {
  const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(b[i]); };
  const unsigned char lead = byte(at);
  if (lead < 0x80) return 1;
  int length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF)
    length = 2;
  else if (lead == 0xE0)
    length = 3, low = 0xA0;
  else if (lead == 0xED)
    length = 3, high = 0x9F;
  else if (lead >= 0xE1 && lead <= 0xEF)
    length = 3;
  else if (lead == 0xF0)
    length = 4, low = 0x90;
  else if (lead >= 0xF1 && lead <= 0xF3)
    length = 4;
  else if (lead == 0xF4)
    length = 4, high = 0x8F;
  else
    return 0;
  if (at + length > b.size()) return 0;
  if (byte(at + 1) < low || byte(at + 1) > high) return 0;
  for (int i = 2; i < length; ++i)
    if (byte(at + i) < 0x80 || byte(at + i) > 0xBF) return 0;
  return length;
}

bool IsEscape(char16_t c) { return c >= kEscapeBase + 0x80 && c <= kEscapeBase + 0xFF; }

}  // namespace

QString NameFromBytes(QByteArrayView bytes) {
  QString name;
  name.reserve(bytes.size());
  qsizetype run = 0, at = 0;  // the valid stretch not yet decoded starts at `run`
  while (at < bytes.size()) {
    if (const int length = ValidSequence(bytes, at); length > 0) {
      at += length;
      continue;
    }
    name += QString::fromUtf8(bytes.sliced(run, at - run));
    name += QChar(static_cast<char16_t>(kEscapeBase + static_cast<unsigned char>(bytes[at])));
    run = ++at;
  }
  name += QString::fromUtf8(bytes.sliced(run));
  return name;
}

QByteArray BytesOfName(const QString& name) {
  QByteArray bytes;
  bytes.reserve(name.size());
  qsizetype run = 0;  // start of the stretch of ordinary text not yet encoded
  for (qsizetype i = 0; i < name.size(); ++i) {
    if (!IsEscape(name[i].unicode())) continue;
    // A low surrogate after a high one is half of a pair, not an escape.
    if (i > 0 && name[i - 1].isHighSurrogate()) continue;
    bytes += QStringView(name).sliced(run, i - run).toUtf8();
    bytes += static_cast<char>(name[i].unicode() - kEscapeBase);
    run = i + 1;
  }
  bytes += QStringView(name).sliced(run).toUtf8();
  return bytes;
}

}  // namespace platform
