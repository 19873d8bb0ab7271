// SPDX-License-Identifier: GPL-3.0-or-later
// The built programs as the front end starts them: real processes in a data directory.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "solvers/test_support.h"

namespace kestrane::solver::test {
namespace {

// Runs qos three times in one folder: generating, then reading back the graph.dat it wrote, then
// generating again. The route must survive the trip through the text file, and the graph must
// depend only on the condition and the seed.
TEST(Programs, GeneratedAndReadBackNetworksGiveTheSameRoutes) {
  const char* conditions[] = {"0010 0015 1 1 2", "0050 0100 2 3 1", "0099 0300 4 3 2",
                              "0030 0040 3 2 1"};
  for (const char* condition : conditions) {
    SCOPED_TRACE(condition);
    ScratchDir dir;
    dir.write("condition.dat", condition);
    const ProcessResult generated = runProgram("qos", {}, dir.path(), {{"QOS_SEED", "123"}});
    EXPECT_EQ(generated.status, 0) << generated.err;
    EXPECT_NE(generated.err.find("qos: seed 123"), std::string::npos) << generated.err;
    const std::string graph = dir.read("graph.dat");
    const std::string route = dir.read("route.dat");
    // Stops the test here, since a missing route.dat would otherwise compare equal to itself after
    // the second run.
    ASSERT_NE(route, "<missing>");

    const ProcessResult fromFile = runProgram("qos", {"graph.dat"}, dir.path());
    EXPECT_EQ(fromFile.status, 0) << fromFile.err;
    EXPECT_EQ(dir.read("route.dat"), route);
    EXPECT_EQ(dir.read("graph.dat"), graph) << "reading a graph file leaves it alone";

    // Without an argument qos writes graph.dat anew, so equal bytes afterwards come from the seed
    // and not from a file left alone.
    EXPECT_EQ(runProgram("qos", {}, dir.path(), {{"QOS_SEED", "123"}}).status, 0);
    EXPECT_EQ(dir.read("graph.dat"), graph) << "the same seed gives the same bytes";
  }
}

TEST(Programs, SeedFromTheSystemIsPrinted) {
  ScratchDir dir;
  dir.write("condition.dat", "0010 0015 1 1 2");
  const ProcessResult run = runProgram("qos", {}, dir.path());
  EXPECT_EQ(run.status, 0);
  std::smatch seed;
  // Fatal on a mismatch, because seed[1] is used below to start the second run.
  ASSERT_TRUE(std::regex_search(run.err, seed, std::regex("qos: seed ([0-9]+)"))) << run.err;
  // Has to be read before the second run, which replaces graph.dat.
  const std::string graph = dir.read("graph.dat");
  EXPECT_EQ(runProgram("qos", {}, dir.path(), {{"QOS_SEED", seed[1].str()}}).status, 0);
  EXPECT_EQ(dir.read("graph.dat"), graph) << "the printed seed repeats the network";
}

// The steps share one folder and depend on their order: each search reads the route.dat that the
// last qos run left there.
TEST(Programs, ExitStatuses) {
  ScratchDir dir;
  dir.write("condition.dat", "0004 0003 1 1 2");
  // Only the fourth link is at fault, yet the whole input is refused, and the error verdict takes
  // the place of any routes.
  dir.write(
      "net.dat",
      "   1        2  0.500\r\n   2        3  0.250\r\n   3        1  1.000\r\n   4        4  1\r\n");
  const ProcessResult bad = runProgram("qos", {"net.dat"}, dir.path());
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(bad.err.find("net.dat, line 4: node 4 is linked to itself"), std::string::npos)
      << bad.err;
  EXPECT_EQ(dir.read("route.dat"), "node & path error\r\n");

  // With a fifth node the last link is valid, but nodes 4 and 5 form an island that node 1 cannot
  // reach. That is an answer, so the status is 0 with "False" first, and the tree of the other
  // nodes still follows.
  dir.write("condition.dat", "0005 0004 1 1 2");
  dir.write(
      "net.dat",
      "   1        2  0.500\r\n   2        3  0.250\r\n   3        1  1.000\r\n   4        5  1\r\n");
  EXPECT_EQ(runProgram("qos", {"net.dat"}, dir.path()).status, 0);
  EXPECT_EQ(dir.read("route.dat").substr(0, 7), "False\r\n");
  EXPECT_EQ(runProgram("search", {"3"}, dir.path()).status, 0);
  // The way over node 2 costs 0.500 + 0.250 = 0.750 and beats the direct link of 1.000, which ＋
  // allows to be used from 1 to 3 as well.
  EXPECT_EQ(dir.read("path.dat"), "   2        1  0.500\r\n   3        2  0.750\r\n");
  EXPECT_EQ(runProgram("search", {"1"}, dir.path()).status, 0);
  EXPECT_EQ(runProgram("search", {"5"}, dir.path()).status, 1);
  EXPECT_EQ(runProgram("search", {"x"}, dir.path()).status, 2);
  // Node 3's branch from the earlier search must not be left for a reader to take as the answer to
  // a later N.
  EXPECT_EQ(dir.read("path.dat"), "");
}

// Input files that are no regular files: a FIFO no one writes to would keep a program waiting for
// ever (the front end with it), a folder holds no text.
TEST(Programs, InputsThatAreNoRegularFiles) {
  struct Row {
    const char* program;
    std::vector<std::string> args;
    // The one input that is swapped for a FIFO or a folder; the others stay valid.
    const char* file;
    bool fifo;  // else a folder
    int status;
    std::string says;
  };
  // Between them the rows cover each input of a solving run, the route.dat that --check reads, and
  // both files search looks at. The search messages add a hint to run qos first.
  const Row rows[] = {
      {"qos",
       {},
       "condition.dat",
       true,
       2,
       "qos: condition.dat: cannot be opened (not a regular file)"},
      {"qos",
       {"net.dat"},
       "condition.dat",
       false,
       2,
       "qos: condition.dat: cannot be read (Is a directory)"},
      {"qos",
       {"net.dat"},
       "net.dat",
       true,
       2,
       "qos: net.dat: cannot be opened (not a regular file)"},
      {"qos",
       {"--check", "net.dat"},
       "route.dat",
       true,
       2,
       "qos: route.dat: cannot be opened (not a regular file)"},
      {"search",
       {"3"},
       "route.dat",
       true,
       2,
       "search: route.dat: cannot be opened (not a regular file); run qos first"},
      {"search",
       {"3"},
       "route.dat",
       false,
       2,
       "search: route.dat: cannot be read (Is a directory); run qos first"},
      // Without the node count of condition.dat, the routes still answer.
      {"search", {"3"}, "condition.dat", true, 0, ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.program) + " with a " + (r.fifo ? "FIFO" : "folder") + " as " +
                 r.file);
    // A new folder for each row, so that neither the swapped file nor the output of one run
    // reaches the next.
    ScratchDir dir;
    // A complete, consistent set of files comes first, so a failure can only be due to the one
    // replaced below.
    dir.write("condition.dat", "0003 0002 1 1 2");
    dir.write("net.dat", "   1        2  0.500\r\n   2        3  0.250\r\n");
    dir.write("route.dat", "   2        1  0.500\r\n   3        2  0.750\r\n");
    // The name must be free before a FIFO or folder can be made under it.
    std::filesystem::remove(dir.path() / r.file);
    // Declared outside the branch so that the FIFO object outlives the run, and after dir so that
    // it is destroyed before the folder is.
    std::optional<WatchedFifo> fifo;
    if (r.fifo)
      fifo.emplace(dir.path() / r.file);
    else
      std::filesystem::create_directory(dir.path() / r.file);
    const ProcessResult run = runProgram(r.program, r.args, dir.path());
    EXPECT_EQ(run.status, r.status) << run.err;
    // A row without a message is the one where search succeeds, so its branch is checked instead.
    // The other rows look for the message with its line end, so extra words after it would fail.
    if (r.says.empty())
      EXPECT_EQ(dir.read("path.dat"), "   2        1  0.500\r\n   3        2  0.750\r\n");
    else
      EXPECT_NE(run.err.find(r.says + "\n"), std::string::npos) << run.err;
  }
}

}  // namespace
}  // namespace kestrane::solver::test
