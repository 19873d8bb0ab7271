// SPDX-License-Identifier: GPL-3.0-or-later
// Every file a script line writes (the four exports, the snapshot, the dump) is written whole or
// not at all: a name that is not a regular file, a file nobody may write and a full disk are each
// refused with the path and the reason, a non-zero exit, and the target exactly as it was. Names
// are the system's bytes: the targets' names here are not UTF-8.
#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstring>
#include <functional>

#include "script_runner.h"

namespace {

const QByteArray kGraph =
    "   1        2  0.5\r\n   2        3  0.25\r\n   1        3  0.9\r\n   3        4  0.5\r\n";
const QByteArray kPlaced =
    "command 132\nclick 1034\nclick 57601\npick good.dat\n"
    "click 1006\nclick 1010\nclick 1014\nclick 1017\nwait-solver 30\ncommand 32774\n";
const QByteArray kOld = "the earlier file, which must stay as it is\n";

QByteArray Bytes(const QString& path) { return QFile::encodeName(path); }

struct FileState {
  mode_t mode = 0;
  QByteArray content;
  bool operator==(const FileState&) const = default;
};

FileState StateOf(const QByteArray& path) {
  struct stat st {};
  if (::lstat(path.constData(), &st) != 0) return {};
  FileState s{st.st_mode, {}};
  if (S_ISREG(st.st_mode)) {
    QFile f;
    const int fd = ::open(path.constData(), O_RDONLY);
    if (fd >= 0 && f.open(fd, QIODevice::ReadOnly, QFile::AutoCloseHandle)) s.content = f.readAll();
  }
  return s;
}

bool MakeSocket(const QByteArray& path) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un a{};
  a.sun_family = AF_UNIX;
  std::strncpy(a.sun_path, path.constData(), sizeof a.sun_path - 1);
  const bool made = ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
  ::close(fd);
  return made;
}

bool MakeFile(const QByteArray& path, mode_t mode) {
  QFile f(QFile::decodeName(path));
  const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (fd < 0 || ::write(fd, kOld.constData(), size_t(kOld.size())) != kOld.size()) return false;
  ::close(fd);
  return ::chmod(path.constData(), mode) == 0;
}

// A 64 KiB tmpfs in `folder`, filled to the last byte, for the test's lifetime (root only).
class FullDisk {
 public:
  explicit FullDisk(const QByteArray& folder) : folder_(folder) {
    ::mkdir(folder.constData(), 0700);
    mounted_ = ::mount("tmpfs", folder.constData(), "tmpfs", 0, "size=64k") == 0;
  }
  ~FullDisk() {
    if (mounted_) ::umount2(folder_.constData(), MNT_DETACH);
  }
  bool Fill(const QByteArray& keep) const {
    if (!mounted_ || !MakeFile(keep, 0644)) return false;
    const int fd = ::open((folder_ + "/filler").constData(), O_WRONLY | O_CREAT, 0600);
    const QByteArray block(512, 'f');
    while (::write(fd, block.constData(), size_t(block.size())) > 0) {
    }
    ::close(fd);
    return true;
  }

 private:
  QByteArray folder_;
  bool mounted_ = false;
};

// The entries of a folder by their bytes (QDir passes over names that are not UTF-8), to see
// that no temporary file is left beside the target.
QByteArrayList Entries(const QString& folder) {
  QByteArrayList names;
  if (DIR* d = ::opendir(Bytes(folder).constData())) {
    while (const dirent* e = ::readdir(d))
      if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) names << e->d_name;
    ::closedir(d);
  }
  return names;
}

// Removes what a test made under a name that QTemporaryDir could not remove.
void Remove(const QByteArray& path) {
  if (::unlink(path.constData()) != 0) ::rmdir(path.constData());
}

TEST(WriteSafety, EachWriterRefusesWhatItMayNotReplaceAndLeavesItAsItWas) {
  const bool root = ::geteuid() == 0;
  struct Target {
    const char* name;
    const char* says;  // part of the reason on standard error
    std::function<bool(const QByteArray&)> make;
  };
  const Target targets[] = {
      {"fifo", "通常のファイルではありません（FIFO）",
       [](const QByteArray& p) { return ::mkfifo(p.constData(), 0600) == 0; }},
      {"device", "通常のファイルではありません（デバイス）",
       [](const QByteArray& p) {
         return ::mknod(p.constData(), S_IFCHR | 0666, ::makedev(1, 3)) == 0;
       }},
      {"socket", "通常のファイルではありません（ソケット）", MakeSocket},
      {"folder", "通常のファイルではありません（フォルダ）",
       [](const QByteArray& p) { return ::mkdir(p.constData(), 0700) == 0; }},
      {"read-only file", "書き込みが許可されていません",
       [](const QByteArray& p) { return MakeFile(p, 0444); }},
  };
  const char* writers[] = {"export-png",     "export-svg", "export-csv",
                           "export-graphml", "snapshot",   "dump"};
  for (const Target& target : targets) {
    for (const char* writer : writers) {
      SCOPED_TRACE(std::string(writer) + " over a " + target.name);
      ScriptWorkspace ws;
      ws.Write("good.dat", kGraph);
      const QByteArray name = QByteArray("out_\xff_") + writer;
      const QByteArray path = Bytes(ws.Path("")) + "/" + name;
      if (!target.make(path)) {
        ASSERT_FALSE(root) << "root makes every kind";
        continue;  // a device node needs root
      }
      const FileState before = StateOf(path);
      const QByteArrayList entries = Entries(ws.Path(""));
      const ProgramRun run = ws.RunScript(kPlaced + writer + " " + name + "\n", {"QOS_SEED=3"});
      EXPECT_NE(run.exitCode, 0);
      EXPECT_TRUE(run.err.contains(path)) << "the path, byte for byte: " << run.err.toStdString();
      EXPECT_TRUE(run.err.contains(target.says)) << run.err.toStdString();
      EXPECT_TRUE(StateOf(path) == before) << "the target is as it was";
      EXPECT_EQ(Entries(ws.Path("")).size(), entries.size() + 3)
          << "the script, condition.dat and route.dat, and no temporary file: "
          << Entries(ws.Path("")).join(' ').toStdString();
      Remove(path);
    }
  }
  struct stat null {};
  ASSERT_EQ(::stat("/dev/null", &null), 0);
  EXPECT_TRUE(S_ISCHR(null.st_mode));
}

TEST(WriteSafety, AFullDiskLeavesTheOldFileByteForByteAndSaysSo) {
  if (::geteuid() != 0) GTEST_SKIP() << "a full disk is a small tmpfs, which only root mounts";
  const char* writers[] = {"export-png",     "export-svg", "export-csv",
                           "export-graphml", "snapshot",   "dump"};
  for (const char* writer : writers) {
    SCOPED_TRACE(writer);
    ScriptWorkspace ws;
    ws.Write("good.dat", kGraph);
    const FullDisk disk(Bytes(ws.Path("disk")));
    const QByteArray name = QByteArray("disk/old_\xff_") + writer;
    const QByteArray path = Bytes(ws.Path("")) + "/" + name;
    if (!disk.Fill(path)) GTEST_SKIP() << "mount -t tmpfs is not allowed here";
    const ProgramRun run = ws.RunScript(kPlaced + writer + " " + name + "\n", {"QOS_SEED=3"});
    EXPECT_NE(run.exitCode, 0);
    EXPECT_TRUE(run.err.contains(path + ": ディスクに空きがありません")) << run.err.toStdString();
    EXPECT_EQ(StateOf(path).content, kOld);
    EXPECT_EQ(Entries(ws.Path("disk")).size(), 2)
        << Entries(ws.Path("disk")).join(' ').toStdString();
    Remove(path);
  }
}

// Names that are not UTF-8 reach the file system as the very bytes of the line.
TEST(WriteSafety, ANameThatIsNotUtf8IsWrittenUnderItsBytes) {
  ScriptWorkspace ws;
  ws.Write("good.dat", kGraph);
  const QByteArray names[] = {"a_\xff.csv", "b_\xef\xbf\xbd\xfe.png", "c_\xc3(.json"};
  const ProgramRun run = ws.RunScript(
      kPlaced + "export-csv " + names[0] + "\nsnapshot " + names[1] + "\ndump " + names[2] + "\n",
      {"QOS_SEED=3"});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  for (const QByteArray& n : names) {
    struct stat st {};
    EXPECT_EQ(::stat((Bytes(ws.Path("")) + "/" + n).constData(), &st), 0) << n.toStdString();
    EXPECT_TRUE(S_ISREG(st.st_mode));
    Remove(Bytes(ws.Path("")) + "/" + n);
  }
}

// A data file picked by a name that is not UTF-8, in a folder whose name is not either: the
// folder becomes the current one, the solver runs on the file and placement reads it.
TEST(WriteSafety, ADataFilePickedByANameThatIsNotUtf8IsRead) {
  ScriptWorkspace ws;
  const QByteArray folder = Bytes(ws.Path("")) + "/d_\xff", file = folder + "/g_\xfe.dat";
  ASSERT_EQ(::mkdir(folder.constData(), 0700), 0);
  ASSERT_TRUE(MakeFile(file, 0600));
  {
    const int fd = ::open(file.constData(), O_WRONLY | O_TRUNC);
    ASSERT_EQ(::write(fd, kGraph.constData(), size_t(kGraph.size())), kGraph.size());
    ::close(fd);
  }
  const ProgramRun run = ws.RunScript(
      "command 132\nclick 1034\nclick 57601\npick d_\xff/g_\xfe.dat\nclick 1006\nclick 1010\n"
      "click 1014\nclick 1017\nwait-solver 30\ncommand 32774\ndump out.json\n");
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  const QJsonObject dump = ws.Dump();
  EXPECT_EQ(dump["g_nLayoutState"].toInt(), 3) << "placement read the picked file";
  EXPECT_EQ(dump["view"].toObject()["m_nNodes"].toInt(), 4);
  EXPECT_TRUE(dump["messages"].toArray().isEmpty())
      << QJsonDocument(dump["messages"].toArray()).toJson().toStdString()
      << QJsonDocument(dump["launched"].toArray()).toJson().toStdString();
  struct stat st {};
  EXPECT_EQ(::stat((folder + "/route.dat").constData(), &st), 0) << "the solver ran there";
  for (const char* f : {"/route.dat", "/condition.dat", "/g_\xfe.dat"}) Remove(folder + f);
  Remove(folder);
}

}  // namespace
