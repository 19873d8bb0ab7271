// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/whole_file.h"

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "formats/test_files.h"

namespace formats {
namespace {

namespace fs = std::filesystem;

class WholeFile : public ::testing::Test {
 protected:
  // Runs before temp_ is destroyed, so a folder that a failed test left read-only can be emptied
  // and removed.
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
  // Built from temp_, so it must stay declared after it: members are initialized in that order.
  fs::path dir_ = temp_.Path("");
};

TEST_F(WholeFile, WritesAndReplacesWithNothingLeftBeside) {
  const fs::path file = dir_ / "condition.dat";
  WriteFileAtomically(file, "0010 0015 1 1 2");
  EXPECT_EQ(Read(file), "0010 0015 1 1 2");
  // The length is given because a string built from the literal alone would end at the NUL, after
  // "a".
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
  // Without write permission on the folder no new name can be made in it, so the very first step
  // fails.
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
  // The temporary file can be created and written here; only the rename fails, as a file cannot
  // replace a folder.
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
  // The one entry is the folder itself.
  EXPECT_EQ(Entries(), 1) << "the temporary file is removed";
}

// Makes `name` something that is not a regular file; false when this user cannot (a device node
// needs root).
using MakeOdd = std::function<bool(const fs::path&)>;

bool MakeSocket(const fs::path& p) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, p.c_str(), sizeof address.sun_path - 1);
  const bool made = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  ::close(fd);
  return made;
}

// Nothing but a regular file or a missing name is replaced: each of these is refused with the
// path and its kind, and stays what it was, with nothing left beside it.
TEST_F(WholeFile, WhatIsNotARegularFileIsRefusedAndLeftAlone) {
  struct Row {
    const char* name;
    const char* kind;
    MakeOdd make;
    bool (*still)(const fs::path&);
  };
  auto isFifo = [](const fs::path& p) { return fs::is_fifo(fs::symlink_status(p)); };
  auto isDevice = [](const fs::path& p) { return fs::is_character_file(fs::symlink_status(p)); };
  auto isSocket = [](const fs::path& p) { return fs::is_socket(fs::symlink_status(p)); };
  auto isFolder = [](const fs::path& p) { return fs::is_directory(fs::symlink_status(p)); };
  auto isLink = [](const fs::path& p) { return fs::is_symlink(fs::symlink_status(p)); };
  const Row rows[] = {
      {"fifo.csv", "a FIFO", [](const fs::path& p) { return ::mkfifo(p.c_str(), 0600) == 0; },
       isFifo},
      {"nul.svg", "a device",
       [](const fs::path& p) { return ::mknod(p.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0; },
       isDevice},
      {"sock.png", "a socket", MakeSocket, isSocket},
      {"folder.graphml", "a folder", [](const fs::path& p) { return fs::create_directory(p); },
       isFolder},
      {"dangling.json", "a link to nothing",
       [](const fs::path& p) {
         fs::create_symlink("missing/nowhere", p);
         return true;
       },
       isLink},
      {"null-link.csv", "a device",
       [](const fs::path& p) {
         fs::create_symlink("/dev/null", p);
         return true;
       },
       isLink},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const fs::path target = dir_ / row.name;
    if (!row.make(target)) {
      std::cout << "[  SKIPPED ] " << row.name << ": cannot be made by this user\n";
      continue;
    }
    const int before = Entries();
    try {
      WriteFileAtomically(target, "x");
      ADD_FAILURE() << "no refusal";
    } catch (const WriteFailure& e) {
      EXPECT_EQ(e.step(), WriteStep::kNotRegular);
      EXPECT_EQ(e.kind(), row.kind);
      EXPECT_EQ(e.path(), target);
      EXPECT_NE(std::string(e.what()).find(std::string(row.name) + ": cannot be replaced"),
                std::string::npos)
          << e.what();
    }
    EXPECT_TRUE(row.still(target));
    EXPECT_EQ(Entries(), before);
  }
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

// A link to a regular file is written through: the file it names gets the content, the link
// stays a link.
TEST_F(WholeFile, ALinkIsFollowedAndKept) {
  fs::create_directory(dir_ / "real");
  const fs::path real = dir_ / "real" / "route.csv", link = dir_ / "route.csv";
  std::ofstream(real) << "old";
  fs::create_symlink("real/route.csv", link);
  WriteFileAtomically(link, "new");
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(Read(real), "new");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_ / "real"), fs::directory_iterator()), 1);
}

// An existing file keeps its mode; one that grants nobody a write is refused (root included,
// whom the permission bits would not stop) and keeps its bytes and mode.
TEST_F(WholeFile, TheModeIsKeptAndAReadOnlyFileIsRefused) {
  struct Row {
    fs::perms mode;
    bool written;
  };
  using P = fs::perms;
  const Row rows[] = {
      {P::owner_read | P::owner_write | P::group_read, true},
      {P::owner_read | P::owner_write | P::others_read | P::others_write, true},
      {P::owner_read | P::group_read | P::others_read, false},
      {P::owner_read, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.mode));
    const fs::path file = dir_ / "export.csv";
    fs::remove(file);
    std::ofstream(file) << "old";
    fs::permissions(file, row.mode);
    try {
      WriteFileAtomically(file, "new");
      EXPECT_TRUE(row.written) << "no refusal";
    } catch (const WriteFailure& e) {
      EXPECT_FALSE(row.written) << e.what();
      EXPECT_EQ(e.step(), WriteStep::kNotWritable);
      EXPECT_EQ(e.error(), EACCES);
    }
    EXPECT_EQ(Read(file), row.written ? "new" : "old");
    EXPECT_EQ(fs::status(file).permissions(), row.mode);
    EXPECT_EQ(Entries(), 1);
  }
}

// A name that is not UTF-8 is written under exactly its bytes.
TEST_F(WholeFile, ANameIsItsBytes) {
  const std::string name = "a_\xff\xfe.csv";
  WriteFileAtomically(dir_ / name, "1");
  EXPECT_TRUE(fs::exists(dir_ / name));
  EXPECT_EQ(Entries(), 1);
}

// A full disk, and a file-size limit that cuts the write short: the write fails with the reason
// and the old file keeps every byte. The disk is a small tmpfs, which only root may mount.
TEST_F(WholeFile, AWriteWithoutRoomLeavesTheOldFileWhole) {
  const std::string old = "old answer\r\n", large(256 * 1024, 'n');
  const fs::path disk = dir_ / "disk";
  fs::create_directory(disk);
  if (::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=64k") != 0) {
    std::cout << "[  SKIPPED ] full disk: cannot mount a tmpfs here\n";
  } else {
    const fs::path file = disk / "route.dat";
    std::ofstream(file) << old;
    try {
      WriteFileAtomically(file, large);
      ADD_FAILURE() << "no exception";
    } catch (const WriteFailure& e) {
      EXPECT_EQ(e.step(), WriteStep::kWrite);
      EXPECT_EQ(e.error(), ENOSPC) << e.what();
    }
    EXPECT_EQ(Read(file), old);
    EXPECT_EQ(std::distance(fs::directory_iterator(disk), fs::directory_iterator()), 1);
    ::umount2(disk.c_str(), MNT_DETACH);
  }
  const fs::path file = dir_ / "snapshot.png";
  std::ofstream(file) << old;
  const pid_t child = ::fork();
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{4096, 4096};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    try {
      WriteFileAtomically(file, large);
    } catch (const WriteFailure& e) {
      ::_exit(e.step() == WriteStep::kWrite && e.error() == EFBIG ? 3 : 4);
    }
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_EQ(WEXITSTATUS(status), 3) << "the cut write is reported as EFBIG";
  EXPECT_EQ(Read(file), old);
  EXPECT_EQ(Entries(), 2) << "the disk folder and the old file, no temporary";
}

// Files written together show nothing new until every one is on the disk: the renames come after
// all are written and flushed, in the order staged, and a file that cannot be staged leaves every
// target as it was and no temporary behind.
TEST_F(WholeFile, FilesWrittenTogetherAppearOnlyOnceAllAreWritten) {
  const fs::path graph = dir_ / "graph.dat", route = dir_ / "route.dat";
  WriteFileAtomically(graph, "old graph");
  WriteFileAtomically(route, "old route");
  {
    WriteTogether files;
    files.Stage(graph, "new graph");
    files.Stage(route, "new route");
    files.Sync();
    EXPECT_EQ(Read(graph), "old graph") << "nothing is renamed by the flush";
    EXPECT_TRUE(files.ReplaceNext());
    EXPECT_EQ(Read(graph), "new graph");
    EXPECT_EQ(Read(route), "old route") << "one at a time, in the order staged";
    EXPECT_TRUE(files.ReplaceNext());
    EXPECT_FALSE(files.ReplaceNext());
    files.SyncFolders();
  }
  EXPECT_EQ(Read(route), "new route");
  EXPECT_EQ(Entries(), 2) << "no temporary file is left";

  struct Case {
    const char* what;
    std::function<void()> spoil;  // makes route.dat impossible to stage
    WriteStep step;
  };
  const Case cases[] = {
      {"a folder", [&] { fs::remove(route), fs::create_directory(route); }, WriteStep::kNotRegular},
      {"read-only", [&] { fs::permissions(route, fs::perms::owner_read); },
       WriteStep::kNotWritable},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteFileAtomically(graph, "old graph");
    c.spoil();
    try {
      WriteTogether files;
      files.Stage(graph, "new graph");
      files.Stage(route, "new route");
      ADD_FAILURE() << "no exception";
    } catch (const WriteFailure& e) {
      EXPECT_EQ(e.step(), c.step) << e.what();
    }
    EXPECT_EQ(Read(graph), "old graph");
    EXPECT_EQ(Entries(), 2) << "the staged graph's temporary is removed";
    fs::permissions(route, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(route);
    WriteFileAtomically(route, "old route");
  }

  // What takes a target's place between staging and renaming is refused as it would have been.
  {
    WriteTogether files;
    files.Stage(route, "new route");
    files.Sync();
    fs::remove(route);
    ASSERT_EQ(::mkfifo(route.c_str(), 0600), 0);
    try {
      files.ReplaceNext();
      ADD_FAILURE() << "no exception";
    } catch (const WriteFailure& e) {
      EXPECT_EQ(e.step(), WriteStep::kNotRegular) << e.what();
    }
    struct stat st {};
    ASSERT_EQ(::lstat(route.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode)) << "the FIFO stays";
    fs::remove(route);
    WriteFileAtomically(route, "old route");
  }

  // Staged but never replaced (an error between the steps): the temporaries go, the targets stay.
  {
    WriteTogether files;
    files.Stage(graph, "new graph");
    files.Stage(route, "new route");
  }
  EXPECT_EQ(Read(graph), "old graph");
  EXPECT_EQ(Read(route), "old route");
  EXPECT_EQ(Entries(), 2);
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
  // _exit skips the exit handlers copied from the parent. The waitpid that follows is needed
  // because an ended child still answers kill() until it is reaped.
  if (dead == 0) ::_exit(0);
  ::waitpid(dead, nullptr, 0);
  const std::string gone = std::to_string(dead), alive = std::to_string(::getpid());
  struct Row {
    std::string name;
    bool swept;
  };
  // The rows kept are, in order: a running owner, another target's file, no attempt number, an
  // attempt that is not a number, an owner that is not a number, and the target itself.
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
