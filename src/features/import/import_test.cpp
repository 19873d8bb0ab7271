// SPDX-License-Identifier: GPL-3.0-or-later
// The window's side of real networks: the nodes file read only beside its own graph file, the
// names in the tooltip, the pane and the exports, and the program's outcome in the pane.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "check/route_checking.h"
#include "features/common/feature_test_fixture.h"
#include "features/common/node_names.h"
#include "features/exports/network_export.h"
#include "features/import/network_import.h"
#include "features/route_check/route_check_view.h"

namespace view_testing {
namespace {

using ::testing::HasSubstr;

// Checks how a nodes file is matched to its graph, how import arguments and error output are read,
// and how names and coordinates reach the user. The first tests call the parsing functions
// directly on this text. The fixture then writes it beside a three-node problem, places the nodes
// and keeps the pane's text, so that later tests can follow a name into the tooltip, pane, exports
// and check report. Node 3 has neither label nor position, which exercises the fallbacks.
constexpr const char* kNodesFile = R"({
  "kestrane": "nodes", "version": 1, "nodeCount": 3, "linkCount": 2,
  "nodes": [
    {"n": 1, "id": "0", "label": "Amsterdam", "lat": 52.37, "lon": 4.9},
    {"n": 2, "id": "1", "label": "Paris, \"la ville\"", "lat": 48.86, "lon": 2.35},
    {"n": 3, "id": "2"}
  ],
  "links": [
    {"line": 1, "a": 1, "b": 2, "value": "0.5", "from": "random"},
    {"line": 2, "a": 2, "b": 3, "value": "0.5", "from": "random"}
  ]
}
)";

TEST(NodesFile, IsTakenOnlyWithTheLinksOfItsGraphFile) {
  const std::vector<data::GraphLink> lines{{0, 1, 2, 0.5}, {1, 2, 3, 0.5}};
  const auto entries = features::ParseNodesFile(kNodesFile, lines);
  ASSERT_TRUE(entries);
  ASSERT_EQ(entries->size(), 3u);
  EXPECT_EQ((*entries)[0].label, "Amsterdam");
  // Longitude is x and latitude is y, the reverse of their order in the file.
  EXPECT_EQ((*entries)[0].geographic, QPointF(4.9, 52.37));
  EXPECT_FALSE((*entries)[2].geographic);
  EXPECT_FALSE(features::ParseNodesFile(kNodesFile, {{0, 1, 2, 0.5}}));
  // The number of links agrees here, but the second runs 3 to 2 instead of 2 to 3, and that is
  // enough to refuse the file.
  EXPECT_FALSE(features::ParseNodesFile(kNodesFile, {{0, 1, 2, 0.5}, {1, 3, 2, 0.5}}));
  EXPECT_FALSE(features::ParseNodesFile("{\"kestrane\": \"nodes\"", lines));
  // This is valid JSON, but an array where an object is needed; the line before is JSON cut short.
  EXPECT_FALSE(features::ParseNodesFile("[]", lines));
  EXPECT_EQ(features::NodesFileFor("zoo.dat"), "zoo.nodes.json");
  EXPECT_EQ(features::NodesFileFor("net"), "net.nodes.json");
}

TEST(NetworkImportText, GraphNameAndReasonFromTheProgram) {
  using features::ImportedGraphName;
  EXPECT_EQ(ImportedGraphName({"/data/Geant2012.graphml"}), "Geant2012.dat");
  // Only the last suffix is dropped, so the dot inside a.b survives.
  EXPECT_EQ(ImportedGraphName({"/d/a.b.gml", "--value", "x.csv"}), "a.b.dat");
  EXPECT_EQ(ImportedGraphName({"--values", "0to1", "in.csv", "--output", "o.dat"}), "o.dat");
  EXPECT_EQ(ImportedGraphName({"in.csv", "--output=p.dat"}), "p.dat");
  EXPECT_EQ(features::ImportFailureReason("kestrane-import: a.gml: line 3: bad\n"),
            "a.gml: line 3: bad");
  // The search runs from the end, passes the two usage lines, which lack the program's prefix, and
  // stops at the message above them.
  EXPECT_EQ(
      features::ImportFailureReason("kestrane-import: no input file\nUsage: kestrane-import IN\n"
                                    "  --output OUT.dat   the graph file\n"),
      "no input file");
}

class NamesTest : public FeatureTest {
 protected:
  // The pane is captured first so that messages from the later steps land in pane_, which keeps
  // just the latest text. The nodes file must bear the graph file's base name, graph, to be found.
  void SetUp() override {
    env_.SetMessagePane([this](const QString& text) { pane_ = text.toStdString(); });
    Problem(3, 2, Line(1, 2) + Line(2, 3), "   2        1  0.5\r\n   3        2  1.0\r\n");
    Write("graph.nodes.json", kNodesFile);
    view_->OnNodePlace();
  }
  std::string pane_;
};

TEST_F(NamesTest, TheTooltipAndThePaneNameTheNodes) {
  const NodeRecord& r = g_nodes[1];
  const std::optional<QString> tip = reading_.Hover(QPointF(r.x + 7, r.y + 7));
  ASSERT_TRUE(tip);
  EXPECT_TRUE(tip->startsWith("ノード 1（Amsterdam）\n")) << tip->toStdString();
  reading_.Select(2);
  EXPECT_THAT(pane_, HasSubstr("ノード 2（Paris, \"la ville\"） への経路"));
  // Without a label the number stands alone, with no empty brackets.
  reading_.Select(3);
  EXPECT_THAT(pane_, HasSubstr("ノード 3 への経路"));
}

TEST_F(NamesTest, TheExportsKeepTheNamesAndPlaces) {
  features_.names.Refresh("graph.dat");
  const QByteArray csv = RoutesCsv(3, reading_.Routes(), features_.names.Entries());
  EXPECT_TRUE(csv.startsWith("node,parent,hops,value,path,label\n1,,0,"));
  // The label holds a comma and quotes, so the field is quoted and each inner quote doubled.
  EXPECT_THAT(csv.toStdString(), HasSubstr(",\"Paris, \"\"la ville\"\"\"\n"));
  EXPECT_TRUE(csv.endsWith(",\n")) << "node 3 has no label";
  const QByteArray plain = RoutesCsv(3, reading_.Routes());
  // Without entries the label column disappears altogether, heading included.
  EXPECT_TRUE(plain.startsWith("node,parent,hops,value,path\n"));
  const std::string graphml =
      GraphMl(g_nodes, 3, 2, reading_.Routes(), features_.names.Entries()).toStdString();
  EXPECT_THAT(graphml, HasSubstr("attr.name=\"label\""));
  EXPECT_THAT(graphml, HasSubstr("<data key=\"label\">Amsterdam</data>"));
  EXPECT_THAT(graphml, HasSubstr("<data key=\"lat\">52.37</data>"));
  EXPECT_THAT(graphml, HasSubstr("<data key=\"lon\">4.9</data>"));
}

TEST_F(NamesTest, TheRouteCheckReportNamesTheNodeAtFault) {
  Write("condition.dat", "0003 0002 1 1 2");
  // Node 2 now claims 0.9 where the fixture's route had 0.5, while node 3 keeps 1.0, so the first
  // reported row concerns node 2.
  Write("route.dat", "   2        1  0.9\r\n   3        2  1.0\r\n");
  check_.CheckRoutes(false);
  // The check finishes in its own time, so its window is read only after the wait.
  ASSERT_TRUE(check_.Checking().WaitForIdle(30000));
  const platform::ReportWindow& report = check_.Checking().Window();
  ASSERT_GE(report.RowCount(), 1);
  EXPECT_EQ(report.Row(0)[2].toStdString(), "2（Paris, \"la ville\"）");
}

TEST_F(NamesTest, PlaceByCoordinatesIsOfferedOnlyWithCoordinates) {
  EXPECT_TRUE(features_.import.HasCoordinates());
  ASSERT_TRUE(features_.import.PlaceByCoordinates());
  EXPECT_EQ(g_nLayoutState, 3);
  // Screen y grows downwards, so the higher latitude, 52.37 against 48.86, must give the smaller
  // y.
  EXPECT_LT(g_nodes[1].y, g_nodes[2].y) << "Amsterdam lies north of Paris";
  EXPECT_GT(g_nodes[1].x, g_nodes[2].x) << "and east of it";
  EXPECT_THAT(pane_, HasSubstr("座標のない 1 ノード"));
  Remove("graph.nodes.json");
  // The answer changes as soon as the file is gone, because each query refreshes the names.
  EXPECT_FALSE(features_.import.HasCoordinates());
  EXPECT_FALSE(features_.import.PlaceByCoordinates());
  EXPECT_THAT(pane_, HasSubstr("座標がありません"));
}

}  // namespace
}  // namespace view_testing
