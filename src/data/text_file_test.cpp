/*
 * Checks the text file class on real files in a temporary folder: the two ways of opening and how
 * each reports failure, how lines are split, and that writing adds nothing to the bytes given.
 */
#include "platform/text_file.h"

#include <gtest/gtest.h>

#include <vector>

#include "data/test_files.h"

namespace platform {
namespace {

std::vector<std::string> AllLines(TextFile& file) {
  std::vector<std::string> lines;
  // The loop ends on the first false return, so an empty line in the middle is kept as an entry
  // and doesn't stop it.
  for (std::string line; file.ReadString(line);) lines.push_back(line);
  return lines;
}

// The constructor reports failure by an exception that carries the full path as it was passed in
// and a reason that isn't empty.
TEST(TextFile, ThrowingOpenOfAMissingFileNamesIt) {
  data::testing::TempDir dir;
  const std::string name = dir.Path("route.dat");
  try {
    TextFile file(name, TextFile::Mode::Read);
    FAIL() << "no exception";
  } catch (const FileException& e) {
    EXPECT_EQ(e.FileName(), name);
    EXPECT_FALSE(e.Reason().empty());
  }
}

// Open reports failure by its return value instead, and reading from the unopened file then
// returns false too.
TEST(TextFile, OpenOfAMissingFileReturnsFalse) {
  data::testing::TempDir dir;
  TextFile file;
  EXPECT_FALSE(file.Open(dir.Path("graph.dat"), TextFile::Mode::Read));
  EXPECT_FALSE(file.IsOpen());
  std::string line = "stale";
  EXPECT_FALSE(file.ReadString(line));
  // Creating a file doesn't create its folder, so this fails as well.
  EXPECT_FALSE(file.Open(dir.Path("missing/condition.dat"), TextFile::Mode::CreateWrite));
}

// At most one CR directly before the LF belongs to the line end; "a\r\r\n" therefore reads as
// "a\r".
TEST(TextFile, ReadsLinesWithoutTheirEnds) {
  data::testing::TempDir dir;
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
    EXPECT_EQ(AllLines(file), row.lines);
  }
}

TEST(TextFile, CreateWriteTruncatesAndWritesBytesAsGiven) {
  data::testing::TempDir dir;
  // The old content is longer than the new, so any of it left behind would show in the final
  // comparison.
  const std::string name = dir.Write("condition.dat", "old content that is longer\r\n");
  {
    TextFile file(name, TextFile::Mode::CreateWrite);
    EXPECT_TRUE(file.WriteString("0010 0015 1 1 2"));
    EXPECT_TRUE(file.Close());
    EXPECT_TRUE(file.Close());  // closing twice is harmless
  }
  EXPECT_EQ(dir.Read("condition.dat"), "0010 0015 1 1 2");
}

}  // namespace
}  // namespace platform
