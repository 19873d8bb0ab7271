// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/os/byte_names.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Every byte string comes back as it went in; valid UTF-8 reads as its ordinary text.
TEST(ByteNames, AnyBytesRoundTripAndValidUtf8IsPlainText) {
  struct Row {
    QByteArray bytes;
    bool plain;  // valid UTF-8: the name is the ordinary QString of it
  };
  const Row rows[] = {
      {"routes.csv", true},
      {"経路/ノード 7.csv", true},
      {"\xf0\x9f\x98\x80 emoji", true},
      {"a_\xff.csv", false},
      {"\xef\xbf\xbd real U+FFFD then \xfe", false},
      {"\xc3(", false},             // a lead byte without its tail
      {"\xe0\x80\xaf", false},      // an overlong '/'
      {"\xed\xa0\x80", false},      // a surrogate written in UTF-8
      {"\xf4\x90\x80\x80", false},  // past U+10FFFF
      {"end\xe3\x81", false},       // cut short at the end
      {QByteArray("nul\0in", 6), true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.bytes.toHex().toStdString());
    const QString name = NameFromBytes(row.bytes);
    EXPECT_EQ(BytesOfName(name), row.bytes);
    EXPECT_EQ(name == QString::fromUtf8(row.bytes), row.plain);
  }
  // The whole byte range, every byte alone.
  QByteArray all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(BytesOfName(NameFromBytes(all)), all);
}

}  // namespace
}  // namespace platform
