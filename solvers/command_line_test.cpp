// SPDX-License-Identifier: GPL-3.0-or-later
// What the programs do before they touch a file: --help and --version, options they do not know,
// a graph file that is one of their own files, and another run holding the folder; and the words
// of their messages for fields with control bytes and numbers out of range.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <sstream>
#include <thread>

#include "solvers/qos_program.h"
#include "solvers/search_program.h"
#include "solvers/test_support.h"

namespace kestrane::solver::test {
namespace {

using namespace std::string_literals;

constexpr const char* kGraph = "   1        2  0.500\r\n   2        3  0.250\r\n";
constexpr const char* kRoute = "   2        1  0.500\r\n   3        2  0.750\r\n";

// A folder with an earlier experiment, and a way to see that nothing in it changed.
struct Experiment {
  ScratchDir dir;
  Experiment() {
    dir.write("condition.dat", "0003 0002 1 1 2");
    dir.write("graph.dat", kGraph);
    dir.write("route.dat", kRoute);
    dir.write("path.dat", "old path\r\n");
  }
  void expectUntouched() const {
    EXPECT_EQ(dir.read("condition.dat"), "0003 0002 1 1 2");
    EXPECT_EQ(dir.read("graph.dat"), kGraph);
    EXPECT_EQ(dir.read("route.dat"), kRoute);
    EXPECT_EQ(dir.read("path.dat"), "old path\r\n");
    for (const std::string& name : dir.fileNames())
      EXPECT_TRUE(name == "condition.dat" || name == "graph.dat" || name == "route.dat" ||
                  name == "path.dat")
          << "made: " << name;
  }
};

TEST(CommandLine, HelpVersionAndUnknownOptionsTouchNoFile) {
  struct Case {
    const char* program;
    std::vector<std::string> args;
    int status;
    const char* out;  // a part of standard output
    const char* err;  // a part of standard error
  };
  const Case cases[] = {
      {"qos", {"--help"}, 0, "Usage: qos [GRAPHFILE]", ""},
      {"qos", {"--check", "--help"}, 0, "--check", ""},
      {"qos", {"graph.dat", "--help"}, 0, "Usage: qos", ""},
      {"qos", {"--version"}, 0, "qos (Kestrane) ", ""},
      {"search", {"--help"}, 0, "Usage: search N", ""},
      {"search", {"--version"}, 0, "search (Kestrane) ", ""},
      {"qos", {"--hepl"}, 2, "", "qos: '--hepl' is not an option of qos (qos --help lists them)"},
      {"qos", {"-"}, 2, "", "'-' is not an option"},
      {"qos", {"--check", "-x"}, 2, "", "'-x' is not an option"},
      {"qos", {"graph.dat", "--check"}, 2, "", "'--check' must come first"},
      {"search", {"--check"}, 2, "", "search: '--check' is not an option of search"},
      {"search", {"-3"}, 2, "", "'-3' is not an option"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.program) + " " + c.args.front());
    Experiment e;
    const ProcessResult run = runProgram(c.program, c.args, e.dir.path());
    EXPECT_EQ(run.status, c.status) << run.err;
    EXPECT_NE(run.out.find(c.out), std::string::npos) << run.out;
    EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
    EXPECT_EQ(run.err.empty(), c.status == 0) << run.err;
    e.expectUntouched();
  }
}

// Read as a graph, a file the programs write would be replaced by the answer: refused, whichever
// way it is named, and nothing is changed.
TEST(CommandLine, OwnFilesAreNoGraphFile) {
  for (const std::string name : {"route.dat", "./route.dat", "path.dat", "condition.dat",
                                 "sub/../route.dat", "link.dat", "missing/../route.dat"}) {
    SCOPED_TRACE(name);
    Experiment e;
    std::filesystem::create_directory(e.dir.path() / "sub");
    std::filesystem::create_symlink("route.dat", e.dir.path() / "link.dat");
    std::ostringstream err;
    EXPECT_EQ(runQos({name}, {e.dir.path(), {}, [] { return std::uint64_t{7}; }, {}}, err), 2);
    EXPECT_NE(err.str().find("so it cannot be the graph file; nothing was changed"),
              std::string::npos)
        << err.str();
    std::filesystem::remove(e.dir.path() / "sub");
    std::filesystem::remove(e.dir.path() / "link.dat");
    e.expectUntouched();
  }
  Experiment e;
  EXPECT_EQ(runProgram("qos", {"graph.dat"}, e.dir.path()).status, 0) << "graph.dat is a graph";
}

// An answer file that is no regular file is never removed or replaced (a run used to remove
// route.dat first, whatever it was).
TEST(CommandLine, AnAnswerThatIsNoRegularFileStays) {
  Experiment e;
  std::filesystem::remove(e.dir.path() / "route.dat");
  ASSERT_EQ(::mkfifo((e.dir.path() / "route.dat").c_str(), 0600), 0);
  const ProcessResult run = runProgram("qos", {"graph.dat"}, e.dir.path());
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("route.dat"), std::string::npos) << run.err;
  struct stat st {};
  ASSERT_EQ(::lstat((e.dir.path() / "route.dat").c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

// Another run holds the folder: give up after the wait, touching nothing.
TEST(CommandLine, ABusyFolderIsLeftAlone) {
  Experiment e;
  const std::string lock = (e.dir.path() / "condition.dat.lock").string();
  const int fd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::flock(fd, LOCK_EX), 0);
  const std::chrono::milliseconds wait{30};
  std::ostringstream qosErr, searchErr;
  QosEnvironment env{e.dir.path(), {}, [] { return std::uint64_t{7}; }, {}};
  env.lockWait = wait;
  EXPECT_EQ(runQos({}, env, qosErr), 2);
  EXPECT_EQ(runSearch({"3"}, e.dir.path(), searchErr, wait), 2);
  for (const std::string& err : {qosErr.str(), searchErr.str()})
    EXPECT_NE(err.find("condition.dat.lock: another run of qos or search in this folder held it "
                       "for 30 ms; nothing was changed"),
              std::string::npos)
        << err;
  ::close(fd);
  std::filesystem::remove(lock);
  e.expectUntouched();
}

// Runs started at once in one folder take turns: the graph and routes left are one run's pair.
TEST(CommandLine, RunsAtOnceLeaveOnePair) {
  ScratchDir dir;
  dir.write("condition.dat", "2000 6000 2 3 1");
  std::vector<std::thread> runs;
  std::vector<int> status(8, -1);
  for (int k = 0; k < 8; ++k)
    runs.emplace_back([&, k] {
      status[static_cast<std::size_t>(k)] =
          runProgram("qos", {}, dir.path(), {{"QOS_SEED", std::to_string(k)}}).status;
    });
  for (std::thread& t : runs) t.join();
  for (const int s : status) EXPECT_EQ(s, 0);
  EXPECT_EQ(runProgram("qos", {"--check"}, dir.path()).status, 0)
      << "route.dat answers the graph.dat beside it";
}

TEST(CommandLine, MessagesQuoteFieldsAndNameTheReason) {
  struct Case {
    const char* name;
    std::string condition;
    std::string graph;  // net.dat, for qos; empty: search with `target`
    std::string target;
    const char* message;
  };
  const Case cases[] = {
      {"a NUL in a field", "00\0003 0002 1 1 2"s, kGraph, "",
       "the node count '00\\03' in columns 0-3"},
      {"an escape byte", "\x1b[31 0002 1 1 2", kGraph, "", "the node count '\\x1b[31'"},
      {"one prefix", "0003 0002 1 1 2", "", "", "qos: takes at most one argument"},
      {"underflow under /", "0002 0001 4 1 2", "   1        2  1e-999\r\n", "",
       "is beyond the range of a double"},
      {"a huge node number", "0003 0002 1 1 2", "", "99999999999999999999",
       "'99999999999999999999' is not a node number: none is above 9999"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Experiment e;
    e.dir.write("condition.dat", c.condition);
    std::ostringstream err;
    if (!c.target.empty()) {
      EXPECT_EQ(runSearch({c.target}, e.dir.path(), err), 2);
    } else {
      e.dir.write("net.dat", c.graph);
      const std::vector<std::string> args = c.graph.empty() ? std::vector<std::string>{"a", "b"}
                                                            : std::vector<std::string>{"net.dat"};
      EXPECT_EQ(runQos(args, {e.dir.path(), {}, [] { return std::uint64_t{7}; }, {}}, err), 2);
    }
    EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
    EXPECT_EQ(err.str().find("qos: qos:"), std::string::npos) << err.str();
    EXPECT_EQ(err.str().find('\x1b'), std::string::npos) << "no raw escape byte";
  }
}

// Node 0 is "none": a line naming it is no link of a branch.
TEST(CommandLine, SearchPassesNoLineThroughNode0) {
  ScratchDir dir;
  dir.write("condition.dat", "0003 0002 1 1 2");
  dir.write("route.dat",
            "   0        1  0.500\r\n   2        0  0.750\r\n   3        1  0.250\r\n");
  std::ostringstream err;
  EXPECT_EQ(runSearch({"2"}, dir.path(), err), 1) << err.str();
  EXPECT_EQ(dir.read("path.dat"), "");
  EXPECT_EQ(runSearch({"3"}, dir.path(), err), 0) << err.str();
  EXPECT_EQ(dir.read("path.dat"), "   3        1  0.250\r\n");
}

}  // namespace
}  // namespace kestrane::solver::test
