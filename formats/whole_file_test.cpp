// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/whole_file.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <iterator>
#include <stdexcept>
#include <string>

#include "formats/test_files.h"

namespace formats {
namespace {

namespace fs = std::filesystem;

class WholeFile : public ::testing::Test {
 protected:
  ~WholeFile() override { fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add); }
  std::string Read(const fs::path& p) {
    std::string text, reason;
    const char* step = "";
    EXPECT_TRUE(ReadWholeFile(p, &text, &reason, &step)) << reason;
    return text;
  }
  int Entries() const {
    return static_cast<int>(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()));
  }
  testing::TempDir temp_;
  fs::path dir_ = temp_.Path("");
};

TEST_F(WholeFile, WritesAndReplacesWithNothingLeftBeside) {
  const fs::path file = dir_ / "condition.dat";
  WriteFileAtomically(file, "0010 0015 1 1 2");
  EXPECT_EQ(Read(file), "0010 0015 1 1 2");
  WriteFileAtomically(file, std::string("a\0b\r\n", 5));
  EXPECT_EQ(Read(file), std::string("a\0b\r\n", 5));
  WriteFileAtomically(file, "");
  EXPECT_EQ(Read(file), "");
  EXPECT_EQ(Entries(), 1) << "no temporary file is left";
}

TEST_F(WholeFile, AFailedWriteThrowsAndLeavesTheOldFile) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  const fs::path file = dir_ / "route.dat";
  WriteFileAtomically(file, "old");
  fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
  try {
    WriteFileAtomically(file, "new");
    ADD_FAILURE() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("route.dat: cannot create"), std::string::npos)
        << e.what();
  }
  fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
  EXPECT_EQ(Read(file), "old");
  EXPECT_EQ(Entries(), 1);
}

TEST_F(WholeFile, ATargetThatCannotBeReplacedKeepsItsPlace) {
  const fs::path folder = dir_ / "path.dat";
  fs::create_directory(folder);
  try {
    WriteFileAtomically(folder, "1");
    ADD_FAILURE() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("path.dat: cannot be replaced"), std::string::npos)
        << e.what();
  }
  EXPECT_TRUE(fs::is_directory(folder));
  EXPECT_EQ(Entries(), 1) << "the temporary file is removed";
}

TEST_F(WholeFile, AMissingFileCannotBeOpened) {
  std::string text = "kept", reason;
  const char* step = "";
  EXPECT_FALSE(ReadWholeFile(dir_ / "graph.dat", &text, &reason, &step));
  EXPECT_STREQ(step, "opened");
  EXPECT_EQ(reason, "No such file or directory");
}

// Only the temporary files of processes that are gone are swept; other names are left alone.
TEST_F(WholeFile, StaleTemporariesOfDeadProcessesAreSwept) {
  const pid_t dead = ::fork();
  if (dead == 0) ::_exit(0);
  ::waitpid(dead, nullptr, 0);
  const std::string gone = std::to_string(dead), alive = std::to_string(::getpid());
  struct Row {
    std::string name;
    bool swept;
  };
  const Row rows[] = {
      {"route.dat.tmp." + gone + ".0", true},   {"route.dat.tmp." + gone + ".12", true},
      {"route.dat.tmp." + alive + ".0", false}, {"graph.dat.tmp." + gone + ".0", false},
      {"route.dat.tmp." + gone, false},         {"route.dat.tmp." + gone + ".x", false},
      {"route.dat.tmp.x" + gone + ".0", false}, {"route.dat", false},
  };
  for (const Row& r : rows) std::ofstream(dir_ / r.name) << "half";
  RemoveStaleTemporaries(dir_ / "route.dat");
  for (const Row& r : rows) EXPECT_EQ(fs::exists(dir_ / r.name), !r.swept) << r.name;
}

}  // namespace
}  // namespace formats
