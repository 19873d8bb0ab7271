// SPDX-License-Identifier: GPL-3.0-or-later
// Bitmap 130 decoded byte by byte: format, palette and every row of every cell.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/raster/device_context.h"
#include "res/resource_ids.h"

namespace {

// Reads the cell bitmap as raw bytes and compares it with shapes written out here. U32 and U16
// decode the header fields, InDisc turns lists of row widths into discs, and kCells turns the
// discs into the expected colour of each pixel in six cells of 15 by 15. The last test loads the
// bitmap as a resource and samples two pixels. A file that cannot be opened gives an empty vector,
// which the size assertions stop before any byte is read.
std::vector<std::uint8_t> ReadSheet() {
  std::ifstream in(KESTRANE_SOURCE_DIR "/res/bitmap130.bmp", std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Little-endian, and without a bounds check: at + 3 must lie inside b. The top byte is made
// unsigned first, so its shift by 24 cannot run into the sign bit of an int.
std::uint32_t U32(const std::vector<std::uint8_t>& b, size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}
std::uint16_t U16(const std::vector<std::uint8_t>& b, size_t at) {
  return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

// Indexes into the 16-colour palette checked below: 7 is 0xC0C0C0 and 9 is 0xFF0000.
constexpr int kBlack = 0, kSilver = 7, kRed = 9, kWhite = 15;

// A round shape as one width per row from firstRow down, centred on column 7. Widths must be odd
// to have a middle pixel.
struct Disc {
  int firstRow;
  std::vector<int> widths;
};
const Disc kNodeInner{3, {3, 7, 7, 9, 9, 9, 7, 7, 3}};
const Disc kNodeOuter{0, {5, 9, 11, 13, 13, 15, 15, 15, 15, 15, 13, 13, 11, 9, 5}};
const Disc kPacket{2, {3, 7, 9, 9, 11, 11, 11, 9, 9, 7, 3}};

bool InDisc(const Disc& d, int row, int col) {
  const int i = row - d.firstRow;
  if (i < 0 || i >= static_cast<int>(d.widths.size())) return false;
  // A width of 9 reaches 4 columns to either side of column 7, so columns 3 to 11 are inside.
  return std::abs(col - 7) <= (d.widths[i] - 1) / 2;
}

struct Cell {
  const char* name;
  int left;
  int (*colour)(int row, int col);
};
const Cell kCells[] = {
    {"node image", 0, [](int r, int c) { return InDisc(kNodeInner, r, c) ? kWhite : kBlack; }},
    {"node mask", 15,
     [](int r, int c) {
       // Only the ring between the two discs is black. In row 3 that is columns 1 to 5 and 9 to
       // 13, with the inner disc white at 6 to 8.
       return InDisc(kNodeOuter, r, c) && !InDisc(kNodeInner, r, c) ? kBlack : kWhite;
     }},
    {"packet image", 30, [](int r, int c) { return InDisc(kPacket, r, c) ? kRed : kBlack; }},
    {"packet mask", 45, [](int r, int c) { return InDisc(kPacket, r, c) ? kBlack : kWhite; }},
    {"trail image", 60, [](int r, int c) { return InDisc(kPacket, r, c) ? kSilver : kBlack; }},
    {"trail mask", 75, [](int r, int c) { return InDisc(kPacket, r, c) ? kBlack : kWhite; }},
};

TEST(SpriteSheet, FileIs90By15FourBitsWithTheStandardPalette) {
  const std::vector<std::uint8_t> b = ReadSheet();
  // 54 bytes of headers and 16 palette entries of 4 bytes; the reads below rely on them being
  // there.
  ASSERT_GE(b.size(), 54u + 64u);
  EXPECT_EQ(b[0], 'B');
  EXPECT_EQ(b[1], 'M');
  EXPECT_EQ(U32(b, 2), b.size());
  EXPECT_EQ(U32(b, 14), 40u);                            // info header
  EXPECT_EQ(static_cast<std::int32_t>(U32(b, 18)), 90);  // width
  EXPECT_EQ(static_cast<std::int32_t>(U32(b, 22)), 15);  // height, bottom-up
  EXPECT_EQ(U16(b, 26), 1);                              // planes
  EXPECT_EQ(U16(b, 28), 4);                              // bits per pixel
  EXPECT_EQ(U32(b, 30), 0u);                             // uncompressed
  const std::uint32_t palette[16] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                     0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                                     0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
  // An entry is stored as blue, green, red and a zero byte, so read little-endian it becomes
  // 0x00RRGGBB.
  for (int i = 0; i < 16; ++i) EXPECT_EQ(U32(b, 54 + 4 * i), palette[i]) << "colour " << i;
}

TEST(SpriteSheet, EveryRowOfEveryCell) {
  const std::vector<std::uint8_t> b = ReadSheet();
  ASSERT_GE(b.size(), 54u);
  const std::uint32_t offset = U32(b, 10);
  const int stride = 48;  // 90 four-bit pixels, padded to whole 32-bit words
  ASSERT_EQ(b.size(), offset + 15u * stride);
  auto index = [&](int row, int x) {
    // Rows are stored bottom-up, so the top row 0 begins 14 * 48 = 672 bytes into the pixels. Each
    // byte holds two pixels, the even x in its high half.
    const std::uint8_t byte = b[offset + (14 - row) * stride + x / 2];
    return x % 2 == 0 ? byte >> 4 : byte & 0x0F;
  };
  for (const Cell& cell : kCells) {
    for (int row = 0; row < 15; ++row) {
      std::string want, got;
      for (int col = 0; col < 15; ++col) {
        // One hex digit per pixel makes a failure print the two whole rows, so the shape of the
        // difference can be seen.
        want += "0123456789ABCDEF"[cell.colour(row, col)];
        got += "0123456789ABCDEF"[index(row, cell.left + col)];
      }
      EXPECT_EQ(got, want) << cell.name << ", row " << row;
    }
  }
}

TEST(SpriteSheet, LoadsAsBitmapResource130) {
  platform::Bitmap cells;
  ASSERT_TRUE(cells.LoadBitmap(res::kIdbCells));
  EXPECT_EQ(cells.Image().width(), 90);
  EXPECT_EQ(cells.Image().height(), 15);
  // Column 7 of row 7 is the centre of the disc, here in the cell that starts at x 30.
  EXPECT_EQ(cells.Image().pixel(30 + 7, 7), qRgb(255, 0, 0));
  EXPECT_EQ(cells.Image().pixel(60 + 7, 7), qRgb(192, 192, 192));
}

}  // namespace
