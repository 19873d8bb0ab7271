// SPDX-License-Identifier: GPL-3.0-or-later
// kestrane-import end to end on the fixtures of testdata/ (one network in each format, in the
// style of the public topology collections): the graph files and nodes files written, the drops
// counted, the value choices, and that a refused import writes nothing and keeps what was there.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "formats/test_files.h"
#include "import_program.h"

namespace kestrane::import {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Runs the importer in a temporary folder and compares the files it leaves, its exit status and
// its messages with fixed expectations. A test writes a fixture, or a text made on the spot, into
// the folder, calls Import, which hands the arguments to RunImport with string streams, and reads
// the results back through dir_. Files lists the folder, which shows whether a refused run left
// something behind. The last test starts the built program through a shell instead, so it covers
// the executable itself.
std::string Fixture(const std::string& name) {
  // Binary mode keeps the line ends and UTF-8 bytes as stored. A file that cannot be opened yields
  // an empty string here, so a wrong name shows up in the later checks.
  std::ifstream in(std::string(KESTRANE_SOURCE_DIR) + "/tools/import/testdata/" + name,
                   std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct ImportRun {
  int status;
  std::string out, err;
};

class ImportTest : public ::testing::Test {
 protected:
  ImportRun Import(std::vector<std::string> args) {
    ImportEnvironment env;
    // The tests name their files without a folder; this ties those names to dir_ rather than to
    // the folder the test process runs in.
    env.workingDirectory = dir_.Path("");
    // A fixed seed makes a run with --values but no --seed repeatable; ValuesFollowEachChoice
    // looks for this 99 in the nodes file.
    env.systemSeed = [] { return std::uint64_t{99}; };
    std::ostringstream out, err;
    const int status = RunImport(args, env, out, err);
    return {status, out.str(), err.str()};
  }
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir_.Path("")))
      names.push_back(entry.path().filename().string());
    // directory_iterator gives the entries in no fixed order, so they are sorted before being
    // compared with a literal list.
    std::sort(names.begin(), names.end());
    return names;
  }
  // GoogleTest builds a new fixture object for each test, so tests do not share a folder, but
  // several Import calls in one test do and can see or replace earlier outputs.
  formats::testing::TempDir dir_;
};

// The graph is compared byte for byte, so the layout counts: the first node ends in column 4, the
// second in column 13, then come two blanks, the value and CR LF. The fourth link stays 4 to 1
// rather than being sorted to 1 to 4.
constexpr const char* kZooLinks =
    "   1        2  10000000000\r\n"
    "   2        3  10000000000\r\n"
    "   3        4  2500000000\r\n"
    "   4        1  10000000000\r\n"
    "   3        5  1000000000\r\n";

TEST_F(ImportTest, EachFormatGivesTheLinksAndCountsWhatWasDropped) {
  const struct {
    const char* file;
    const char* value;
    std::string graph;
    const char* dropped;
  } cases[] = {
      {"zoo.graphml", "LinkSpeedRaw", kZooLinks,
       R"("dropped": {"missingEnds": 1, "selfLoops": 1, "duplicates": 1, "parallel": 1, "isolatedNodes": 0})"},
      // igraph gives an undirected GML link from its end that comes first in the file.
      {"zoo.gml", "LinkSpeedRaw",
       "   1        2  10000000000\r\n   2        3  10000000000\r\n   3        4  2500000000\r\n"
       "   1        4  10000000000\r\n   3        5  1000000000\r\n",
       R"("dropped": {"missingEnds": 1, "selfLoops": 1, "duplicates": 1, "parallel": 1, "isolatedNodes": 0})"},
      {"zoo.gr", "weight",
       "   1        2  100\r\n   2        3  100\r\n   3        4  25\r\n   4        1  100\r\n"
       "   3        5  10\r\n",
       R"("dropped": {"missingEnds": 1, "selfLoops": 1, "duplicates": 1, "parallel": 1, "isolatedNodes": 0})"},
      {"zoo.csv", "LinkSpeedRaw", kZooLinks,
       R"("dropped": {"missingEnds": 0, "selfLoops": 1, "duplicates": 1, "parallel": 1, "isolatedNodes": 0})"},
  };
  for (const auto& c : cases) {
    // The cases share the same assertion lines, so the trace is what tells which fixture failed.
    SCOPED_TRACE(c.file);
    dir_.Write(c.file, Fixture(c.file));
    // No --format is given, so the run must also recognise the format by itself. With --output
    // net.dat the nodes file becomes net.nodes.json.
    const ImportRun run = Import({c.file, "--value", c.value, "--output", "net.dat"});
    // ASSERT leaves the test here, since after a failed import there would be no output worth
    // comparing.
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(dir_.Read("net.dat"), c.graph);
    const std::string nodes = dir_.Read("net.nodes.json");
    EXPECT_THAT(nodes, HasSubstr(c.dropped));
    EXPECT_THAT(run.err, HasSubstr("net.dat: 5 nodes, 5 links; dropped "));
    EXPECT_THAT(run.err, HasSubstr("1 self-loop"));
  }
}

TEST_F(ImportTest, TheNodesFileNamesEachNodeWithItsIdLabelAndCoordinates) {
  dir_.Write("zoo.graphml", Fixture("zoo.graphml"));
  // Without --output both files take the input's base name, hence zoo.nodes.json here and zoo.dat
  // in the last check.
  ASSERT_EQ(Import({"zoo.graphml", "--value", "LinkSpeedRaw"}).status, 0);
  const std::string nodes = dir_.Read("zoo.nodes.json");
  EXPECT_THAT(
      nodes,
      HasSubstr(R"({"n": 1, "id": "0", "label": "Amsterdam", "lat": 52.3676, "lon": 4.9041})"));
  // The closing brace right after the label is part of the check: a node without coordinates has
  // no lat or lon key. Its number n is 5 while its id in the source is "4", as n counts from 1.
  EXPECT_THAT(nodes, HasSubstr(R"({"n": 5, "id": "4", "label": "Zürich POP"})"));
  EXPECT_THAT(nodes, HasSubstr(R"("values": {"from": "attribute", "attribute": "LinkSpeedRaw"})"));
  // The line number matches the link's place in the graph file, where 3 to 5 is the fifth line,
  // and the value is kept as a string.
  EXPECT_THAT(
      nodes,
      HasSubstr(R"({"line": 5, "a": 3, "b": 5, "value": "1000000000", "from": "LinkSpeedRaw"})"));
  EXPECT_THAT(nodes, HasSubstr(R"("graph": "zoo.dat")"));
}

TEST_F(ImportTest, ValuesFollowEachChoice) {
  dir_.Write("zoo.graphml", Fixture("zoo.graphml"));
  // Without Zürich's coordinates the distance cannot be the default.
  ImportRun run = Import({"zoo.graphml"});
  // Having no usable default counts as a usage error, status 2, and the message must offer the
  // ways out, including an attribute found in the file. The two refusals below are status 1,
  // because there the option is valid but the network's data cannot satisfy it.
  EXPECT_EQ(run.status, 2);
  EXPECT_THAT(run.err, HasSubstr("--value ATTR"));
  EXPECT_THAT(run.err, HasSubstr("--values 0to1|1toinf|0toinf"));
  EXPECT_THAT(run.err, HasSubstr("\"LinkSpeedRaw\""));
  run = Import({"zoo.graphml", "--value", "distance"});
  EXPECT_EQ(run.status, 1);
  EXPECT_THAT(run.err, HasSubstr("node \"4\" has no latitude and longitude"));
  run = Import({"zoo.graphml", "--value", "LinkLabel"});
  EXPECT_EQ(run.status, 1);
  EXPECT_THAT(run.err, HasSubstr("\"10G\", not a finite number"));
  // Three refused runs in a row must have left the folder with nothing but the input.
  EXPECT_EQ(Files(), std::vector<std::string>{"zoo.graphml"});

  // Every node of the GML without Zürich has coordinates: the distance is the default.
  std::string gml = Fixture("zoo.gml");
  // Cuts the text just before the edge from 2 to 4 and closes the graph with its own bracket,
  // which leaves a shorter but well-formed GML.
  gml = gml.substr(0, gml.find("  edge [ source 2 target 4")) + "]\n";
  dir_.Write("four.gml", gml);
  run = Import({"four.gml"});
  ASSERT_EQ(run.status, 0) << run.err;
  // The match stops after the decimal point, so the check holds for the whole kilometres and does
  // not depend on the last digits.
  EXPECT_THAT(dir_.Read("four.dat"), HasSubstr("   2        3  343.")) << "London to Paris";
  EXPECT_THAT(run.err, HasSubstr("great-circle distance in km"));

  // Each call overwrites zoo.dat and returns its new content, so the runs can be compared as
  // strings: the same seed must repeat the file and another seed must change it.
  const auto random = [&](const char* seed) {
    const ImportRun r = Import({"zoo.graphml", "--values", "0to1", "--seed", seed});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_THAT(r.err, HasSubstr(std::string("from seed ") + seed));
    return dir_.Read("zoo.dat");
  };
  const std::string first = random("7");
  EXPECT_EQ(random("7"), first);
  EXPECT_NE(random("8"), first);
  EXPECT_EQ(Import({"zoo.graphml", "--values", "1toinf"}).status, 0);
  EXPECT_THAT(dir_.Read("zoo.nodes.json"), HasSubstr(R"("range": "1toinf", "seed": 99)"));
}

TEST_F(ImportTest, SourceNamesNodeOne) {
  dir_.Write("zoo.csv", Fixture("zoo.csv"));
  const ImportRun run = Import({"zoo.csv", "--value", "LinkSpeedRaw", "--source", "Paris"});
  ASSERT_EQ(run.status, 0) << run.err;
  // One line here is 28 characters with its CR LF, so 56 covers the first two links. Making Paris
  // node 1 moves the former nodes 1 and 2 to 2 and 3, so link 1 to 2 becomes 2 to 3, and link 2 to
  // 3 becomes 3 to 1.
  EXPECT_EQ(dir_.Read("zoo.dat").substr(0, 56),
            "   2        3  10000000000\r\n   3        1  10000000000\r\n");
  EXPECT_THAT(dir_.Read("zoo.nodes.json"),
              HasSubstr(R"({"n": 1, "id": "Paris", "label": "Paris"})"));
}

TEST_F(ImportTest, UsageErrorsNameTheirFault) {
  dir_.Write("zoo.csv", Fixture("zoo.csv"));
  const struct {
    std::vector<std::string> args;
    const char* reason;
  } cases[] = {
      {{}, "no input file"},
      {{"a.csv", "b.csv"}, "more than one input file"},
      {{"zoo.csv", "--frobnicate"}, "unknown option \"--frobnicate\""},
      {{"zoo.csv", "--format", "xls"}, "is not graphml, gml, dimacs or csv"},
      {{"zoo.csv", "--values", "0to2"}, "is not 0to1, 1toinf or 0toinf"},
      {{"zoo.csv", "--value", "w", "--values", "0to1"}, "exclude each other"},
      {{"zoo.csv", "--seed", "3"}, "--seed belongs to --values"},
      {{"zoo.csv", "--values", "0to1", "--seed", "-3"}, "is not a whole number"},
      {{"zoo.csv", "--output"}, "--output needs a value"},
      {{"zoo.csv", "--value=LinkSpeedRaw", "--value=x"}, "--value is given twice"},
      {{"missing.csv", "--value=w"}, "cannot be opened: No such file or directory"},
      {{".", "--value=w"}, "is not a regular file"},
      {{"zoo.csv", "--value=w", "--source", "Atlantis"}, "names no node"},
      {{"zoo.csv", "--value=LinkSpeedRaw", "--output", "zoo.csv"}, "would replace the input"},
  };
  // Only a part of each message is matched, so the wording around it may change, but the status
  // must be 2 in every case.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reason);
    const ImportRun run = Import(c.args);
    EXPECT_EQ(run.status, 2);
    EXPECT_THAT(run.err, HasSubstr(c.reason));
  }
  // One check after the loop is enough, because a file written by any of the cases would still be
  // there.
  EXPECT_EQ(Files(), std::vector<std::string>{"zoo.csv"});
  const ImportRun help = Import({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_THAT(help.out, HasSubstr("Usage: kestrane-import IN"));
}

TEST_F(ImportTest, AHostileFileGivesAClearErrorAndLeavesTheOldFilesAsTheyWere) {
  std::string million = "p sp 3 1000000\n";
  std::string manyNodes = "source,target\n";
  // Chains the nodes 0 to 1000000, which makes 1000001 different names, far over the limit of 9999
  // that the message states.
  for (int n = 0; n < 1'000'000; ++n)
    manyNodes += std::to_string(n) + "," + std::to_string(n + 1) + "\n";
  const std::string graphml = Fixture("zoo.graphml");
  const struct {
    const char* name;
    std::string text;
    int status;
    const char* reason;
  } cases[] = {
      {"truncated XML", graphml.substr(0, graphml.size() / 2), 2, "line"},
      {"NaN coordinate", std::string(graphml).replace(graphml.find("52.3676"), 7, "NaN"), 2,
       "node \"0\": Latitude \"NaN\" is not a finite number"},
      {"a million nodes", manyNodes, 1, "more than 9999 nodes"},
      {"non-UTF-8 label", "source,target\nZ\xFCrich,Bern\n", 2, "not UTF-8"},
      {"no links", "source,target\n", 1, "no link joins two nodes"},
      {"only self-loops", "source,target\na,a\n", 1, "no link joins two nodes"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The old outputs are written anew for each case, so that damage done in one case cannot hide
    // or cause a failure in the next.
    dir_.Write("old.dat", "   1        2  1\r\n");
    dir_.Write("old.nodes.json", "{}\n");
    dir_.Write("in.txt", c.text);
    // The format follows from the first letter of the case name: t and a capital N mean GraphML,
    // the rest CSV. A new case needs a name that fits this rule.
    const ImportRun run =
        Import({"in.txt", "--format", c.name[0] == 't' || c.name[0] == 'N' ? "graphml" : "csv",
                "--values", "0to1", "--output", "old.dat"});
    EXPECT_EQ(run.status, c.status);
    EXPECT_THAT(run.err, HasSubstr(c.reason));
    EXPECT_THAT(run.err, HasSubstr("kestrane-import: in.txt: "));
    EXPECT_EQ(dir_.Read("old.dat"), "   1        2  1\r\n");
    EXPECT_EQ(dir_.Read("old.nodes.json"), "{}\n");
    // The exact list also rules out a leftover partial or temporary file beside the old outputs.
    EXPECT_EQ(Files(), (std::vector<std::string>{"in.txt", "old.dat", "old.nodes.json"}));
  }
}

TEST_F(ImportTest, TheInstalledProgramRunsFromTheCurrentFolder) {
  dir_.Write("zoo.gr", Fixture("zoo.gr"));
  // The shell changes folder first, so the program's own default working folder is tested. The
  // quotes allow for blanks in the paths, and standard error goes to a file that the checks can
  // read.
  const std::string command = "cd '" + dir_.Path("") +
                              "' && '" KESTRANE_BINARY_DIR
                              "/kestrane-import' zoo.gr --value weight 2>err.txt";
  // The && makes a failed cd count as a failure too, and the captured messages are shown if the
  // status is not 0.
  ASSERT_EQ(std::system(command.c_str()), 0) << dir_.Read("err.txt");
  EXPECT_THAT(dir_.Read("zoo.dat"), HasSubstr("   3        5  10\r\n"));
  EXPECT_THAT(dir_.Read("err.txt"), HasSubstr("zoo.dat: 5 nodes, 5 links"));
  EXPECT_THAT(dir_.Read("err.txt"), Not(HasSubstr("error")));
}

}  // namespace
}  // namespace kestrane::import
