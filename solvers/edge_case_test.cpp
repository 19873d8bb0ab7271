// SPDX-License-Identifier: GPL-3.0-or-later
// The edge cases of qos and search, one table row each, run in a scratch directory.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <sstream>

#include "formats/fixed_columns.h"
#include "solvers/input_error.h"
#include "solvers/qos_program.h"
#include "solvers/route_layout.h"
#include "solvers/search_program.h"
#include "solvers/test_support.h"

namespace kestrane::solver::test {
namespace {

// Planted as graph.dat and route.dat before a run, so that afterwards a file left alone, a file
// replaced and a file removed can be told apart by content.
const std::string kOldGraph = "old graph\r\n";
const std::string kOldRoute = "old routes\r\n";
// The whole of route.dat after a failed run that could still write: in the table below, status 2
// goes with this text, while a route.dat that begins with False goes with status 0. The search
// table feeds the same text back in as a route.dat that holds no routes.
const std::string kError = "node & path error\r\n";

// One run of qos. Empty args make it generate a network from condition.dat; an argument names a
// graph file to read instead. When route holds a value it is compared byte for byte and routeLines
// is ignored. The seed stands last, with a default, because rows are filled by position and nearly
// all of them leave it out.
struct QosCase {
  const char* name;
  std::optional<std::string> condition;  // nothing: no condition.dat at all
  std::optional<std::string> graph;      // written as net.dat
  std::vector<std::string> args;
  int status;
  std::optional<std::string> route;  // the whole of route.dat
  int routeLines;                    // or its number of lines, for generated networks
  const char* message;               // part of what stderr says
  std::optional<std::string> seed = "7";
};

// The fixed columns of a graph line: node A in columns 0-3, node B in 6-12 (right-aligned here, so
// its digit is in column 12), the value from column 15.
const std::string kChain = "   1        2  0.500\r\n   2        3  0.250\r\n";
// The answer to kChain under + minimised. A route line gives a node, its predecessor and the total
// from node 1, so node 3 has 0.500 + 0.250 = 0.750 rather than the value of its last link.
const std::string kChainRoute = "   2        1  0.500\r\n   3        2  0.750\r\n";
// The arguments that make runQos read net.dat, the name under which the tests write a row's graph.
const std::vector<std::string> kNet = {"net.dat"};

// A chain of 20 links of 999999999999999.999 under + minimised, and its route: node v + 1's sum is
// v x 10^15 - v / 1000, so the sums in thousandths pass 2^64 between nodes 19 and 20.
std::string longSumsChain(bool route) {
  // Graph and route come from one loop because line v of each belongs to the same link, v to v +
  // 1. The graph names the lower node first; the route names the node reached first and its
  // predecessor second.
  std::string text;
  for (int v = 1; v <= 20; ++v) {
    // The whole part and the thousandths are put together as text, since a double could not hold
    // them. For v = 1 this gives 999999999999999 and 999, for v = 20 it gives 19999999999999999
    // and 980. As v stays within 1 to 20, 1000 - v has three digits and needs no zero padding; a
    // longer chain would need it from v = 901 on.
    const std::string value =
        route ? std::to_string(v * 1000000000000000LL - 1) + "." + std::to_string(1000 - v)
              : "999999999999999.999";
    if (route)
      formats::AppendLinkLine(text, v + 1, v, value);
    else
      formats::AppendLinkLine(text, v, v + 1, value);
  }
  return text;
}

// condition.dat gives the node count, link count, operator (1 is +, 2 is ×, 4 is ÷), range code
// and objective (1 maximises, 2 minimises). Some rows hang on a single digit. In "nine decimals
// add exactly" the total is exactly 0.0005 and prints as 0.001, so a sum slightly too low would
// show as 0.000. In "a value of 2^31 - 1 thousandths" the detour costs 2147483.646 + 0.002 =
// 2147483.648, which is 2^31 thousandths: wrapped to a negative 32-bit number, it would wrongly
// beat the direct link.
const QosCase kQosCases[] = {
    {"one node", "0001 0000 1 1 2", {}, {}, 0, "", 0, "seed 7"},
    {"two nodes", "0002 0001 2 1 1", {}, {}, 0, {}, 1, "seed 7"},
    {"L = N - 1", "0010 0009 1 2 2", {}, {}, 0, {}, 9, "seed 7"},
    {"L = N(N - 1) / 2", "0010 0045 3 3 1", {}, {}, 0, {}, 9, "seed 7"},
    {"condition.dat with a line end", "0010 0015 1 1 2\r\n", {}, {}, 0, {}, 9, "seed 7"},
    {"L below N - 1",
     "0010 0008 1 1 2",
     {},
     {},
     2,
     kError,
     0,
     "condition.dat, line 1: 8 links cannot connect 10 nodes"},
    {"L above N(N - 1) / 2",
     "0010 0046 1 1 2",
     {},
     {},
     2,
     kError,
     0,
     "46 links are more than 10 nodes can have"},
    {"node count 0",
     "0000 0000 1 1 2",
     {},
     {},
     2,
     kError,
     0,
     "the node count '0000' in columns 0-3"},
    {"empty condition.dat", "", {}, {}, 2, kError, 0, "condition.dat: the file is empty"},
    {"no condition.dat", {}, {}, {}, 2, kError, 0, "condition.dat: cannot be opened"},
    {"malformed condition.dat", "hello world", {}, {}, 2, kError, 0, "the node count 'hell'"},
    {"operator code 5",
     "0010 0015 5 1 2",
     {},
     {},
     2,
     kError,
     0,
     "the operator code ' 5' in columns 9-10 is not 1 to 4"},
    {"range code 0", "0010 0015 1 0 2", {}, {}, 2, kError, 0, "the range code ' 0'"},
    {"objective code 3", "0010 0015 1 1 3", {}, {}, 2, kError, 0, "the objective code ' 3'"},
    {"line cut short", "0010 0015 1 1", {}, {}, 2, kError, 0, "the objective code ''"},
    {"empty QOS_SEED: a seed from the system", "0010 0015 1 1 2", {}, {}, 0, {}, 9, "seed 7", ""},
    {"bad QOS_SEED",
     "0010 0015 1 1 2",
     {},
     {},
     2,
     kError,
     0,
     "QOS_SEED: '12x' is not a whole number",
     "12x"},
    {"two arguments",
     "0003 0002 1 1 2",
     kChain,
     {"net.dat", "more"},
     2,
     kError,
     0,
     "takes at most one argument"},

    {"CR LF file", "0003 0002 1 1 2", kChain, kNet, 0, kChainRoute, 0, ""},
    {"LF file", "0003 0002 1 1 2", "   1        2  0.500\n   2        3  0.250\n", kNet, 0,
     kChainRoute, 0, ""},
    {"node B left-aligned", "0003 0002 1 1 2", "   1  2        0.500\n   2  3        0.250\n", kNet,
     0, kChainRoute, 0, ""},
    {"blank lines, no final line end", "0003 0002 1 1 2",
     "\r\n   1        2  0.500\r\n\r\n   2        3  0.250", kNet, 0, kChainRoute, 0, ""},
    {"self-loop", "0003 0002 1 1 2", "   1        2  0.500\r\n   2        2  0.250\r\n", kNet, 2,
     kError, 0, "net.dat, line 2: node 2 is linked to itself"},
    {"link given twice", "0003 0002 1 1 2", "   1        2  0.500\r\n   2        1  0.250\r\n",
     kNet, 2, kError, 0,
     "net.dat, line 2: the link between nodes 2 and 1 is already given on line 1"},
    {"node 0", "0003 0002 1 1 2", "   0        2  0.500\r\n", kNet, 2, kError, 0,
     "net.dat, line 1: '   0' is not a node number of at least 1 (node A, columns 0-3)"},
    {"node above the count", "0003 0002 1 1 2", "   1        4  0.500\r\n", kNet, 2, kError, 0,
     "net.dat, line 1: node 4 (node B, columns 6-12) is above the node count 3"},
    {"no such graph file",
     "0003 0002 1 1 2",
     {},
     {"absent.dat"},
     2,
     kError,
     0,
     "absent.dat: cannot be opened"},
    {"too few links in the file", "0004 0002 1 1 2", kChain, kNet, 2, kError, 0,
     "net.dat: 2 links cannot connect 4 nodes"},
    {"no value under ÷", "0002 0001 4 1 2", "   1        2\r\n", kNet, 2, kError, 0,
     "net.dat, line 1: the value '' from column 15 is not above 0, as a loss degree must be"},
    {"0 under ÷", "0002 0001 4 3 2", "   1        2  0.000\r\n", kNet, 2, kError, 0,
     "net.dat, line 1: the value '0.000' from column 15 is not above 0"},
    {"below 0 under ×", "0002 0001 2 1 1", "   1        2  -0.5\r\n", kNet, 2, kError, 0,
     "net.dat, line 1: the value '-0.5' from column 15 is below 0"},
    {"0 under × maximised: the worst value", "0003 0002 2 3 1",
     "   1        2  0\r\n   2        3  2\r\n", kNet, 0,
     "   2        1  0\r\n   3        2  0\r\n", 0, ""},
    {"0 under × minimised: the best value", "0004 0003 2 2 2",
     "   1        2  2\r\n   2        3  0.000\r\n   3        4  3\r\n", kNet, 0,
     "   2        1  2\r\n   3        2  0\r\n   4        3  0\r\n", 0, ""},
    {"no value under × reads as 0", "0002 0001 2 1 1", "   1        2\r\n", kNet, 0,
     "   2        1  0\r\n", 0, ""},
    {"infinite value", "0002 0001 1 1 2", "   1        2  inf\r\n", kNet, 2, kError, 0,
     "'inf' from column 15 is not a finite"},

    {"sums of -1e308", "0003 0003 1 3 2",
     "   1        2  -1e308\r\n   2        3  -1e308\r\n   1        3  -1e308\r\n", kNet, 2, kError,
     0, "net.dat, line 1: the value '-1e308' from column 15 is not below 10^15 in size"},
    {"sums of 1e308", "0003 0002 1 3 2", "   1        2  1e308\r\n   2        3  1e308\r\n", kNet,
     2, kError, 0, "net.dat, line 1: the value '1e308' from column 15 is not below 10^15 in size"},
    {"sums of 10^15", "0002 0001 1 3 2", "   1        2  1000000000000000\r\n", kNet, 2, kError, 0,
     "the value '1000000000000000' from column 15 is not below 10^15 in size"},
    {"the largest values add exactly", "0003 0002 1 3 2",
     "   1        2  999999999999999.999\r\n   2        3  0.001\r\n", kNet, 0,
     "   2        1  999999999999999.999\r\n   3        2  1000000000000000.000\r\n", 0, ""},
    {"an improving cycle of the largest values", "0003 0002 1 3 2",
     "   1        2  1\r\n   2        3  -999999999999999.998\r\n", kNet, 0,
     "False\r\n   3        2  -999999999999999.998\r\n   2        3  -999999999999999.998\r\n", 0,
     "lists its 2 arcs"},
    {"large values in exact sums over 64 bits", "0004 0003 3 2 1",
     "   1        2  999999999999999.999\r\n   2        3  999999999999999.999\r\n   3        4  0.002\r\n",
     kNet, 0,
     "   2        1  -999999999999999.999\r\n   3        2  -1999999999999999.998\r\n"
     "   4        3  -2000000000000000.000\r\n",
     0, ""},
    {"nine decimals add exactly", "0003 0002 1 3 2",
     "   1        2  0.000000001\r\n   2        3  0.000499999\r\n", kNet, 0,
     "   2        1  0.000\r\n   3        2  0.001\r\n", 0, ""},
    {"ten decimals", "0002 0001 1 3 2", "   1        2  0.0000000001\r\n", kNet, 2, kError, 0,
     "the value '0.0000000001' from column 15 has more than 9 decimals"},
    {"more than 18 significant digits", "0002 0001 2 3 1",
     "   1        2  1.0000000000000000001\r\n", kNet, 2, kError, 0,
     "is not a decimal number of at most 18 significant digits"},
    {"below 1 by less than a double tells: the link runs both ways", "0003 0002 2 3 1",
     "   1        2  0.5\r\n   3        2  0.999999999999999999\r\n", kNet, 0,
     "   2        1  0.5\r\n   3        2  0.5\r\n", 0, ""},
    {"above 1 by less than a double tells: the link runs one way", "0003 0002 2 3 1",
     "   1        2  0.5\r\n   3        2  1.00000000000000001\r\n", kNet, 0,
     "False\r\n   2        1  0.5\r\n", 0, "some nodes cannot be reached"},
    {"below 1 by less than a double tells, under label setting: the path of exactly 1 wins",
     "0003 0003 2 1 1",
     "   1        2  0.99999999999999999\r\n   1        3  1.000\r\n   3        2  1.000\r\n", kNet,
     0, "   3        1  1\r\n   2        3  1\r\n", 0, ""},
    {"under label correcting, a path better by less than the logarithms' rounding wins",
     "0004 0004 2 3 1",
     "   1        2  0.29999999999999999\r\n   1        3  0.5\r\n   3        2  0.6\r\n   1        4  2\r\n",
     kNet, 0, "   3        1  0.5\r\n   4        1  2\r\n   2        3  0.3\r\n", 0, ""},
    {"a hexadecimal value", "0002 0001 1 3 2", "   1        2  0x10\r\n", kNet, 2, kError, 0,
     "the value '0x10' from column 15 is not a decimal number"},

    {"unreachable nodes", "0005 0004 1 1 2",
     "   1        2  1.000\r\n   3        4  1.000\r\n   4        5  1.000\r\n   3        5  1.000\r\n",
     kNet, 0, "False\r\n   2        1  1.000\r\n", 0, "some nodes cannot be reached"},
    {"a one-way link cuts a node off", "0004 0003 2 3 1",
     "   1        2  0.5\r\n   2        3  0.5\r\n   4        3  1.5\r\n", kNet, 0,
     "False\r\n   2        1  0.5\r\n   3        2  0.25\r\n", 0, "some nodes cannot be reached"},
    {"improving two-way link far from node 1", "0007 0006 1 1 2",
     "   1        2  1\r\n   2        3  1\r\n   3        4  1\r\n   4        5  1\r\n   5        6  1\r\n   6        7  -1\r\n",
     kNet, 0, "False\r\n   7        6  -1.000\r\n   6        7  -1.000\r\n", 0, "lists its 2 arcs"},
    {"improving one-way triangle far from node 1", "0006 0006 2 3 1",
     "   1        2  0.5\r\n   2        3  0.5\r\n   3        4  0.5\r\n   4        5  2\r\n   5        6  2\r\n   6        4  2\r\n",
     kNet, 0, "False\r\n   5        4  2\r\n   6        5  2\r\n   4        6  2\r\n", 0,
     "lists its 3 arcs"},
    {"refused class from a file: ＋ maximised", "0002 0001 1 3 1", "   1        2  0.500\r\n", kNet,
     0, "False\r\n   2        1  0.500\r\n   1        2  0.500\r\n", 0, "no best path"},
    {"equal paths: the lower node wins", "0004 0004 1 1 2",
     "   1        3  1\r\n   1        2  1\r\n   3        4  1\r\n   2        4  1\r\n", kNet, 0,
     "   2        1  1.000\r\n   3        1  1.000\r\n   4        2  2.000\r\n", 0, ""},
    {"products below a double's range", "0003 0002 2 1 1",
     "   1        2  1e-200\r\n   2        3  1e-200\r\n", kNet, 0,
     "   2        1  1e-200\r\n   3        2  1e-400\r\n", 0, ""},
    {"quotients above a double's range", "0003 0002 4 1 2",
     "   1        2  1e-200\r\n   2        3  1e-200\r\n", kNet, 0,
     "   2        1  1e+200\r\n   3        2  1e+400\r\n", 0, ""},
    {"sums beyond 64 bits of thousandths", "0021 0020 1 3 2", longSumsChain(false), kNet, 0,
     longSumsChain(true), 0, ""},
    // Costs are kept in 32 bits when every one fits: 2^32 thousandths must not read as 0.
    {"a value of 2^32 thousandths beside small ones", "0003 0003 1 1 2",
     "   1        2  4294967.296\r\n   1        3  1\r\n   3        2  1\r\n", kNet, 0,
     "   3        1  1.000\r\n   2        3  2.000\r\n", 0, ""},
    {"a value of 2^31 - 1 thousandths", "0003 0003 1 1 2",
     "   1        2  2147483.647\r\n   1        3  2147483.646\r\n   3        2  0.002\r\n", kNet,
     0, "   2        1  2147483.647\r\n   3        1  2147483.646\r\n", 0, ""},
};

// Each row runs in a directory of its own, so the files of one row cannot help or spoil the next.
// SCOPED_TRACE adds the row's name to a failure message, which otherwise would show just the line
// of the shared check.
TEST(QosEdgeCases, Table) {
  for (const QosCase& c : kQosCases) {
    SCOPED_TRACE(c.name);
    ScratchDir dir;
    // Old output stands there before the run, also for rows that expect an empty route.dat or an
    // error: a run that forgot to write its answer would leave "old routes" and be caught.
    dir.write("graph.dat", kOldGraph);
    dir.write("route.dat", kOldRoute);
    if (c.condition) dir.write("condition.dat", *c.condition);
    if (c.graph) dir.write("net.dat", *c.graph);
    // The function stands in for the system's source of seeds and gives a fixed 7. That is why the
    // row with an empty QOS_SEED can still expect "seed 7" in the message.
    QosEnvironment env{dir.path(), c.seed, [] { return std::uint64_t{7}; }, {}};
    std::ostringstream err;
    EXPECT_EQ(runQos(c.args, env, err), c.status);
    // A row whose message is "" checks nothing here, because an empty string is found at position
    // 0 of whatever stderr holds.
    EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
    const std::string route = dir.read("route.dat");
    // A generated network's links are not written down in the table, so its answer is checked by
    // size: with 10 nodes all reached from node 1, there is one line for each node but the first,
    // 9 in all.
    if (c.route)
      EXPECT_EQ(route, *c.route);
    else
      EXPECT_EQ(static_cast<int>(formats::SplitLines(route).size()), c.routeLines) << route;
    // A network is generated and kept only when the run succeeds and no graph file was named. Rows
    // that fail, and rows that read net.dat, must leave graph.dat as it was.
    const bool generated = c.status == 0 && c.args.empty();
    // Comparing the two truth values tests both directions at once: graph.dat must change after a
    // generated network and must not change otherwise.
    EXPECT_EQ(dir.read("graph.dat") == kOldGraph, !generated)
        << "graph.dat is replaced only by a generated network";
    // The list holds the two outputs and the two inputs a row may have written, so a temporary
    // file that outlives its run fails here under its own name.
    for (const std::string& name : dir.fileNames())
      EXPECT_TRUE(name == "condition.dat" || name == "graph.dat" || name == "route.dat" ||
                  name == "net.dat")
          << "left behind: " << name;
  }
}

// Makes each of the two outputs impossible to replace in turn, and expects an error that names the
// file at fault and no temporary file left from the attempt.
TEST(QosEdgeCases, FilesThatCannotBeReplaced) {
  for (const char* name : {"route.dat", "graph.dat"}) {
    SCOPED_TRACE(name);
    ScratchDir dir;
    dir.write("condition.dat", "0010 0015 1 1 2");
    // A directory under the output's name blocks the replacement whoever runs the test. Taking
    // away write permission would not do, as root may write regardless.
    std::filesystem::create_directory(dir.path() / name);
    QosEnvironment env{dir.path(), "7", [] { return std::uint64_t{7}; }, {}};
    std::ostringstream err;
    EXPECT_EQ(runQos({}, env, err), 2);
    // Nothing is removed first: the folder is found when the answer is to replace it.
    const std::string says = std::string(name) + ": cannot be replaced";
    // The message must name the file of this round, so a failure on graph.dat that was reported as
    // one on route.dat would not pass.
    EXPECT_NE(err.str().find(says), std::string::npos) << err.str();
    for (const std::string& file : dir.fileNames())
      EXPECT_EQ(file.find(".tmp."), std::string::npos) << "left behind: " << file;
  }
}

// Runs `body` in a child process, with no room to write a single byte when `noRoom` (as on a full
// disk); its exit status, or -1 when it was killed.
int inChildProcess(const std::function<int()>& body, bool noRoom) {
  // The fork keeps the file size limit and a SIGKILL away from the test process. The body works on
  // a copy of the memory, so what it changes there is lost, and just its status comes back through
  // _exit, which also skips the exit handlers and the flushing of output buffers copied from the
  // parent.
  const pid_t pid = ::fork();
  if (pid == 0) {
    // With a file size limit of 0, a write to a regular file fails. The kernel would also send
    // SIGXFSZ, which kills by default; with the signal ignored, the write returns an error
    // instead, as it does on a full disk, and the program gets to handle it. The limit holds for
    // the child alone, so the parent can go on preparing files.
    if (noRoom) {
      const rlimit none{0, RLIM_INFINITY};
      ::signal(SIGXFSZ, SIG_IGN);
      ::setrlimit(RLIMIT_FSIZE, &none);
    }
    ::_exit(body());
  }
  int raw = 0;
  ::waitpid(pid, &raw, 0);
  // An exit status lies between 0 and 255, so -1 cannot be mistaken for one.
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

// Temporary files carry ".tmp." in their names, as in route.dat.tmp.<process id>.0, so the search
// for that part finds them whichever output they were meant for.
void expectNoTemporaries(const ScratchDir& dir) {
  for (const std::string& name : dir.fileNames())
    EXPECT_EQ(name.find(".tmp."), std::string::npos) << "left behind: " << name;
}

// No failure leaves an earlier answer beside a new graph: a run that cannot write anything, a run
// killed between graph.dat and route.dat, and the temporary files of killed runs, which the next
// run removes.
TEST(QosEdgeCases, NoEarlierAnswerOutlivesAFailedRunWithNoRoomForAGeneratedNetwork) {
  // The directory is left empty here and filled in on a copy, once the scratch directory exists.
  const QosEnvironment quiet{{}, "7", [] { return std::uint64_t{7}; }, {}};
  {
    SCOPED_TRACE("no room: a generated network");
    ScratchDir dir;
    dir.write("condition.dat", "0010 0015 1 1 2");
    dir.write("graph.dat", kOldGraph);
    dir.write("route.dat", kOldRoute);
    QosEnvironment env = quiet;
    env.directory = dir.path();
    // The old files were written by the parent, where no limit holds; the child can read them but
    // add nothing. Status 2 also shows that the run ended by itself, since a killed child would
    // give -1.
    EXPECT_EQ(inChildProcess(
                  [&] {
                    // The messages stay in the child's memory and end with it, so the status and
                    // the files left behind are what can be checked.
                    std::ostringstream err;
                    return runQos({}, env, err);
                  },
                  true),
              2);
    // read gives "<missing>" for a file that is not there. The error text cannot be written either
    // without room, so the old routes have to be gone altogether rather than replaced.
    EXPECT_EQ(dir.read("route.dat"), "<missing>");
    // The new network could not be written, so the old one stays, but with no answer beside it
    // that could be taken for its own.
    EXPECT_EQ(dir.read("graph.dat"), kOldGraph);
    expectNoTemporaries(dir);
  }
}

TEST(QosEdgeCases, NoEarlierAnswerOutlivesAFailedRunWithNoRoomForAGraphFileAndSearch) {
  const QosEnvironment quiet{{}, "7", [] { return std::uint64_t{7}; }, {}};
  {
    SCOPED_TRACE("no room: a graph file, and search");
    ScratchDir dir;
    dir.write("condition.dat", "0003 0002 1 1 2");
    dir.write("net.dat", kChain);
    dir.write("route.dat", kOldRoute);
    dir.write("path.dat", "old path\r\n");
    QosEnvironment env = quiet;
    env.directory = dir.path();
    // The same failure with a graph file: here nothing is generated, and the old route.dat must
    // still go, because it does not belong to net.dat.
    EXPECT_EQ(inChildProcess(
                  [&] {
                    std::ostringstream err;
                    return runQos(kNet, env, err);
                  },
                  true),
              2);
    EXPECT_EQ(dir.read("route.dat"), "<missing>");
    // The parent, which has room, puts valid routes back. The search that follows can then read
    // its input and has nothing to fail on but the writing of path.dat.
    dir.write("route.dat", kChainRoute);
    EXPECT_EQ(inChildProcess(
                  [&] {
                    std::ostringstream err;
                    return runSearch({"3"}, dir.path(), err);
                  },
                  true),
              2);
    // As with route.dat above: the path of an earlier search must not remain when the new one
    // cannot be written.
    EXPECT_EQ(dir.read("path.dat"), "<missing>");
    expectNoTemporaries(dir);
  }
}

TEST(QosEdgeCases, NoEarlierAnswerOutlivesARunKilledBetweenGraphAndRoutes) {
  const QosEnvironment quiet{{}, "7", [] { return std::uint64_t{7}; }, {}};
  {
    SCOPED_TRACE("killed between graph.dat and route.dat");
    ScratchDir dir;
    dir.write("condition.dat", "0010 0015 1 1 2");
    dir.write("graph.dat", kOldGraph);
    dir.write("route.dat", kOldRoute);
    QosEnvironment env = quiet;
    env.directory = dir.path();
    // The hook runs inside the child when the new graph.dat is in place and route.dat is not yet.
    // SIGKILL cannot be caught, so no cleanup code of the program gets a chance to run.
    env.graphWritten = [] { ::raise(SIGKILL); };
    pid_t killed = 0;
    // There is room to write this time, so -1 can come just from the kill; any exit status would
    // mean that the hook was not reached.
    EXPECT_EQ(inChildProcess(
                  [&] {
                    std::ostringstream err;
                    return runQos({}, env, err);
                  },
                  false),
              -1);
    // This holds only if the old routes are removed before the new graph takes its place. In the
    // other order, a kill at this moment would leave them beside a network they do not describe.
    EXPECT_EQ(dir.read("route.dat"), "<missing>") << "the old routes beside the new graph";
    EXPECT_NE(dir.read("graph.dat"), kOldGraph);

    // What killed runs leave: the next runs remove it, but not a running process's own.
    killed = ::fork();
    // The child ends at once and is waited for, which gives the id of a process that did exist and
    // is now gone, as a killed run's would be.
    if (killed == 0) ::_exit(0);
    ::waitpid(killed, nullptr, 0);
    // The parent of the test process serves as the process that is still running: its id is at
    // hand and does not belong to this test.
    const std::string dead = std::to_string(killed), alive = std::to_string(::getppid());
    // Three leftovers of the dead process, one for each output and with different end numbers, and
    // one of the living process. The name alone tells them apart, as the contents are the same.
    for (const std::string& name : {"route.dat.tmp." + dead + ".0", "graph.dat.tmp." + dead + ".3",
                                    "path.dat.tmp." + dead + ".1", "route.dat.tmp." + alive + ".0"})
      dir.write(name, "half a file");
    // The next run takes place in the test process itself, so the hook has to go or it would kill
    // the tests.
    env.graphWritten = nullptr;
    std::ostringstream err;
    EXPECT_EQ(runQos({}, env, err), 0);
    EXPECT_NE(dir.read("route.dat"), "<missing>");
    // The search needs the route.dat that the run before it wrote. Both programs must have run
    // before the check for leftovers, since a temporary file of path.dat is among them.
    EXPECT_EQ(runSearch({"2"}, dir.path(), err), 0);
    EXPECT_EQ(dir.read("route.dat.tmp." + alive + ".0"), "half a file")
        << "a running process's file is its own";
    // The living process's file was rightly kept, so the test removes it by hand; what
    // expectNoTemporaries could still find is then a dead process's file.
    std::filesystem::remove(dir.path() / ("route.dat.tmp." + alive + ".0"));
    expectNoTemporaries(dir);
  }
}

// graph.dat and route.dat land together, yet an answer that cannot be written does not keep the
// network from its place: graph.dat holds the network the failed run made.
TEST(QosEdgeCases, AnAnswerThatCannotBeWrittenStillLeavesTheGeneratedNetwork) {
  ScratchDir dir;
  dir.write("condition.dat", "0010 0015 1 1 2");
  dir.write("graph.dat", kOldGraph);
  // Blocks the answer but not the network, so the run fails after it has generated one.
  std::filesystem::create_directory(dir.path() / "route.dat");
  QosEnvironment env{dir.path(), "7", [] { return std::uint64_t{7}; }, {}};
  std::ostringstream err;
  EXPECT_EQ(runQos({}, env, err), 2);
  std::filesystem::remove(dir.path() / "route.dat");
  // Kept for comparison with the network of a second run under the same seed. Being different from
  // the old graph would not be enough, as a file cut short would be different too.
  const std::string graph = dir.read("graph.dat");
  EXPECT_NE(graph, kOldGraph);
  EXPECT_EQ(runQos({}, env, err), 0);
  EXPECT_EQ(dir.read("graph.dat"), graph) << "the same seed, the same network";
  expectNoTemporaries(dir);
}

// A bad field is quoted by its first 40 characters, however long it is.
TEST(EdgeCases, HugeFieldsAreQuotedShort) {
  // 2^20 = 1048576 characters, far more than a message should ever repeat.
  const std::string huge(1 << 20, 'x');
  // The 25 digits in front of the long text and its first 15 characters make up the 40 that may be
  // quoted.
  const std::string first40 = "1234567890123456789012345" + huge.substr(0, 15);
  ScratchDir dir;
  dir.write("condition.dat", "0002 0001 1 1 2");
  // The value begins like a number and then runs on, so the count in the message covers both
  // parts: 25 + 1048576 = 1048601 characters.
  dir.write("net.dat", "   1        2  1234567890123456789012345" + huge + "\r\n");
  std::ostringstream err;
  EXPECT_EQ(runQos({"net.dat"}, {dir.path(), {}, [] { return std::uint64_t{7}; }, {}}, err), 2);
  EXPECT_NE(err.str().find("the value '" + first40 + "...' (1048601 characters) from column 15"),
            std::string::npos)
      << err.str().substr(0, 300);
  // Bounds the whole message, so a second, uncut copy of the field elsewhere in it would fail too.
  EXPECT_LT(err.str().size(), 400u);

  std::ostringstream seedErr;
  // No graph file is named here, so the run needs a seed, and the long text comes in as QOS_SEED.
  EXPECT_EQ(runQos({}, {dir.path(), huge, [] { return std::uint64_t{7}; }, {}}, seedErr), 2);
  EXPECT_NE(seedErr.str().find("QOS_SEED: '" + huge.substr(0, 40) +
                               "...' (1048576 characters) is not a whole number"),
            std::string::npos)
      << seedErr.str().substr(0, 300);
  EXPECT_LT(seedErr.str().size(), 400u);

  std::ostringstream searchErr;
  // The third way in for a long text is the command line of search, which must refuse it before a
  // route.dat is needed: this directory has no valid routes.
  EXPECT_EQ(runSearch({huge}, dir.path(), searchErr), 2);
  EXPECT_NE(searchErr.str().find("'" + huge.substr(0, 40) +
                                 "...' (1048576 characters) is not a node number"),
            std::string::npos)
      << searchErr.str().substr(0, 300);
  EXPECT_LT(searchErr.str().size(), 400u);
}

// Whatever the predecessor links hold, laying them out takes O(N) steps: a cycle among them, or a
// chain that does not reach node 1, is an internal error, never a hang.
TEST(RouteLayout, PredecessorLinksThatAreNoTree) {
  // The chain 1 - 2 - 3 - 4 is the whole network, so a predecessor is sound only if it is a
  // neighbour in the chain and leads back to node 1.
  const LinkTable links =
      parseGraph(graphText({{1, 2, "1"}, {2, 3, "1"}, {3, 4, "1"}}), "t.dat", 4, Operator::Plus);
  const PathAlgebra algebra(Operator::Plus, Objective::Minimise);
  const ArcModel model = buildArcs(4, links, algebra);
  const ExactSums sums(links);
  const LayoutInput in{links, model, algebra, &sums};
  // Predecessors are indexed by node: entry 0 is unused and node 1, the root, has 0. {0, 0, 1, 2,
  // 3} is the chain itself, with one line each for nodes 2, 3 and 4. It shows that the input is
  // sound, so the errors below come from the links alone.
  EXPECT_EQ(layOutTree(in, {0, 0, 1, 2, 3}).lineCount, 3u);
  // Nodes 3 and 4 name each other, so following them back never arrives at node 1, though node 2
  // is in order.
  EXPECT_THROW(layOutTree(in, {0, 0, 1, 4, 3}), InternalError) << "a cycle 3 - 4";
  // Here the cycle is 2 - 3, and node 4 hangs from it without being part of it.
  EXPECT_THROW(layOutTree(in, {0, 0, 3, 2, 3}), InternalError) << "a cycle 2 - 3";
  // These links do form a tree, with node 4 directly under node 1, but the network has no such
  // link whose value could be used.
  EXPECT_THROW(layOutTree(in, {0, 0, 1, 2, 1}), InternalError) << "no arc 1 - 4";
}

// One run of search. Status 0 means a path was written, 1 that the node has none, 2 that the input
// or the argument is at fault. An empty path is expected for node 1, which needs no links, as well
// as for the failures, so the status has to tell them apart.
struct SearchCase {
  const char* name;
  std::optional<std::string> condition;
  std::optional<std::string> route;
  std::vector<std::string> args;
  int status;
  std::string path;
  const char* message;
};

// Node 4 comes after node 2 with a total of 0.750, and node 5 after node 4 with 1.000; node 3 is a
// branch of its own.
const std::string kTree =
    "   2        1  0.500\r\n   3        1  0.250\r\n   4        2  0.750\r\n   5        4  1.000\r\n";
// The lines of kTree on the way to node 5, found by going back 5, 4, 2, 1 and written from node 1
// outwards. Node 3 is left out.
const std::string kBranch =
    "   2        1  0.500\r\n   4        2  0.750\r\n   5        4  1.000\r\n";

// The row with LF lines lists node 4 before node 2 in route.dat and expects node 2 first, so the
// order comes from the path and not from the file. Its last line has no line end and gets CR LF,
// while the others keep their LF.
const SearchCase kSearchCases[] = {
    {"node 1", "0005 0004 1 1 2", kTree, {"1"}, 0, "", ""},
    {"a branch", "0005 0004 1 1 2", kTree, {"5"}, 0, kBranch, ""},
    {"one hop", "0005 0004 1 1 2", kTree, {"3"}, 0, "   3        1  0.250\r\n", ""},
    {"LF lines are kept as they are",
     "0005 0004 1 1 2",
     "   4        2  0.750\n   2        1  0.500\n   5        4  1.000",
     {"5"},
     0,
     "   2        1  0.500\n   4        2  0.750\n   5        4  1.000\r\n",
     ""},
    {"no condition.dat to check against", {}, kTree, {"5"}, 0, kBranch, ""},
    {"a tree under False", "0005 0004 1 1 2", "False\r\n" + kTree, {"5"}, 0, kBranch, ""},
    {"unreachable node",
     "0005 0004 1 1 2",
     "False\r\n   2        1  0.500\r\n",
     {"3"},
     1,
     "",
     "node 3 cannot be reached from node 1"},
    {"node on an improving cycle",
     "0005 0004 1 1 2",
     "False\r\n   3        2  -1.000\r\n   2        3  -1.000\r\n",
     {"3"},
     1,
     "",
     "runs round an improving cycle"},
    {"node above the count",
     "0005 0004 1 1 2",
     kTree,
     {"6"},
     2,
     "",
     "node 6 is above the node count 5 of condition.dat"},
    {"no route.dat", "0005 0004 1 1 2", {}, {"5"}, 2, "", "route.dat: cannot be opened"},
    {"route.dat with the error verdict",
     "0005 0004 1 1 2",
     kError,
     {"2"},
     2,
     "",
     "holds no routes"},
    {"not a number", "0005 0004 1 1 2", kTree, {"abc"}, 2, "", "'abc' is not a node number"},
    {"node 0", "0005 0004 1 1 2", kTree, {"0"}, 2, "", "'0' is not a node number"},
    {"negative node", "0005 0004 1 1 2", kTree, {"-3"}, 2, "", "'-3' is not a node number"},
    {"empty argument", "0005 0004 1 1 2", kTree, {""}, 2, "", "'' is not a node number"},
    {"no argument", "0005 0004 1 1 2", kTree, {}, 2, "", "expects one argument"},
};

TEST(SearchEdgeCases, Table) {
  for (const SearchCase& c : kSearchCases) {
    SCOPED_TRACE(c.name);
    ScratchDir dir;
    // An earlier path stands there in each row, so a failed search must clear it. Rows that fail
    // expect an empty path.dat, not a missing one; the file goes missing when there is no room to
    // write.
    dir.write("path.dat", "stale path\r\n");
    if (c.condition) dir.write("condition.dat", *c.condition);
    if (c.route) dir.write("route.dat", *c.route);
    std::ostringstream err;
    EXPECT_EQ(runSearch(c.args, dir.path(), err), c.status);
    EXPECT_EQ(dir.read("path.dat"), c.path);
    EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
    // Again two truth values compared: success must be silent, and a failure must say something.
    // The check above cannot show the first, because an empty message is found in whatever text
    // there is.
    EXPECT_EQ(err.str().empty(), c.status == 0) << "a message for every failure, none otherwise";
  }
}

}  // namespace
}  // namespace kestrane::solver::test
