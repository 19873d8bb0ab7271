// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/text_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <vector>

#include "formats/test_files.h"

namespace formats {
namespace {

// Exercises TextFile on real files in a temporary folder that is made fresh for each test.
// Failures are checked through both ways of opening, which must agree on the outcome, and
// successful reads are collected by draining ReadString until it returns false. The table-driven
// tests name the current row in a trace, so a failure shows which input caused it.
std::vector<std::string> AllLines(TextFile& file) {
  std::vector<std::string> lines;
  for (std::string line; file.ReadString(line);) lines.push_back(line);
  return lines;
}

TEST(TextFile, ThrowingOpenOfAMissingFileNamesIt) {
  formats::testing::TempDir dir;
  const std::string name = dir.Path("route.dat");
  try {
    TextFile file(name, TextFile::Mode::Read);
    FAIL() << "no exception";
  } catch (const FileException& e) {
    EXPECT_EQ(e.FileName(), name);
    EXPECT_FALSE(e.Reason().empty());
  }
}

TEST(TextFile, OpenOfAMissingFileReturnsFalse) {
  formats::testing::TempDir dir;
  TextFile file;
  EXPECT_FALSE(file.Open(dir.Path("graph.dat"), TextFile::Mode::Read));
  EXPECT_FALSE(file.IsOpen());
  std::string line = "stale";
  // A failed Open leaves the object usable: the read simply reports that there is no line.
  EXPECT_FALSE(file.ReadString(line));
}

TEST(TextFile, ReadsLinesWithoutTheirEnds) {
  formats::testing::TempDir dir;
  struct Row {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
  } rows[] = {
      {"empty file", "", {}},
      {"CR LF", "a\r\nbc\r\n", {"a", "bc"}},
      {"LF", "a\nbc\n", {"a", "bc"}},
      {"mixed", "a\r\nbc\n", {"a", "bc"}},
      {"last line without a line end", "a\r\nbc", {"a", "bc"}},
      {"single line without a line end", "False", {"False"}},
      {"empty lines", "\r\n\n", {"", ""}},
      {"trailing blank kept", "False \r\n", {"False "}},
      {"CR inside a line kept", "a\rb\n", {"a\rb"}},
      {"only one CR taken off", "a\r\r\n", {"a\r"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TextFile file(dir.Write("t.dat", row.bytes), TextFile::Mode::Read);
    // An empty file gives no lines at all, while "\r\n\n" gives two empty ones: the first stops at
    // the newline at index 1, the second at index 2.
    EXPECT_EQ(AllLines(file), row.lines);
  }
}

// Everything that is not a regular file of bounded size, with bounded lines, that reads
// without error: each is a file that cannot be opened, whichever way it is opened, and
// opening it never blocks.
TEST(TextFile, OnlyARegularFileWithinTheBoundsThatReadsWithoutErrorOpens) {
  formats::testing::TempDir dir;
  const std::string longLine(kMaxLineBytes + 1, 'x');
  // The read-error row relies on /proc/self/mem passing as a regular file whose read at offset 0
  // fails, so it gets beyond the type and size checks and fails in ReadToEnd.
  struct Row {
    const char* name;
    // A function rather than a ready name, so that each file is made inside the loop, under its
    // own row's trace.
    std::function<std::string()> make;  // returns the file's name
  } rows[] = {
      {"a folder",
       [&] {
         std::filesystem::create_directory(dir.Path("folder.dat"));
         return dir.Path("folder.dat");
       }},
      {"a FIFO with no writer",
       [&] {
         EXPECT_EQ(::mkfifo(dir.Path("fifo.dat").c_str(), 0600), 0);
         return dir.Path("fifo.dat");
       }},
      {"a link to an endless device",
       [&] {
         // Opening follows the link, so the type check sees the character device and refuses it
         // before a read that would never reach an end.
         std::filesystem::create_symlink("/dev/zero", dir.Path("zero.dat"));
         return dir.Path("zero.dat");
       }},
      {"a file over the size bound",
       [&] {
         const std::string name = dir.Write("huge.dat", "");
         // One byte over the bound is enough to be refused on the reported size, before anything
         // is read.
         std::filesystem::resize_file(name, kMaxFileBytes + 1);  // sparse: costs no disk
         return name;
       }},
      {"a line over the line bound",
       [&] { return dir.Write("long.dat", "1\n" + longLine + "\n"); }},
      {"a read error", [] { return std::string("/proc/self/mem"); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::string name = row.make();
    TextFile file;
    EXPECT_FALSE(file.Open(name, TextFile::Mode::Read));
    EXPECT_FALSE(file.IsOpen());
    EXPECT_FALSE(file.Error().empty());
    try {
      TextFile thrown(name, TextFile::Mode::Read);
      // ADD_FAILURE lets the loop go on to the remaining rows, where FAIL would return from the
      // test.
      ADD_FAILURE() << "no exception";
    } catch (const FileException& e) {
      EXPECT_EQ(e.FileName(), name);
      // Both are 2 for the row with the long line, which follows "1\n", and 0 for the others.
      EXPECT_EQ(e.LongLine(), file.LongLine());
    }
  }
}

// Which line was too long goes with the failure, so that the user can be told.
TEST(TextFile, ALineTooLongIsNamedByItsNumber) {
  formats::testing::TempDir dir;
  const std::string longLine(kMaxLineBytes + 1, 'x');
  // The second row has two long lines, 3 and 4, and expects the first of them; the last row
  // expects 0, which stands for a file that opens.
  const struct {
    std::string bytes;
    std::size_t longLine;
  } rows[] = {{longLine, 1}, {"a\r\nb\n" + longLine + "\n" + longLine, 3}, {"a\nb\n", 0}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.longLine);
    TextFile file;
    EXPECT_EQ(file.Open(dir.Write("t.dat", row.bytes), TextFile::Mode::Read), row.longLine == 0);
    EXPECT_EQ(file.LongLine(), row.longLine);
  }
}

TEST(TextFile, ALineAtTheBoundStillReads) {
  formats::testing::TempDir dir;
  // Exactly at the bound, with a bare LF that is not counted; a CR LF end would add one stored
  // byte and push the line over.
  const std::string line(kMaxLineBytes, 'x');
  TextFile file(dir.Write("t.dat", line + "\n"), TextFile::Mode::Read);
  EXPECT_EQ(AllLines(file), std::vector<std::string>{line});
}

}  // namespace
}  // namespace formats
