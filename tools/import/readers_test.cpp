// SPDX-License-Identifier: GPL-3.0-or-later
// The readers of the four formats, the text helpers and the link values, on small texts of
// their own: what each reads, and that hostile or broken input is refused with its reason.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "input_format.h"
#include "link_values.h"
#include "network_build.h"
#include "read_error.h"
#include "text_fields.h"

namespace kestrane::import {
namespace {

using ::testing::HasSubstr;

// The reason a read throws, and its kind; "" when it reads.
struct Outcome {
  std::string reason;
  Failure failure = Failure::Unreadable;
};

Outcome Refusal(std::string_view text, InputFormat format) {
  try {
    const SourceNetwork network = ReadNetwork(text, format);
    NumberNetwork(network, std::nullopt);
  } catch (const ImportError& e) {
    return {e.what(), e.failure()};
  }
  return {};
}

std::vector<std::pair<int, int>> Ends(const NumberedNetwork& network) {
  std::vector<std::pair<int, int>> ends;
  for (const NumberedLink& link : network.links) ends.emplace_back(link.a, link.b);
  return ends;
}

constexpr const char* kGraphMlHead =
    "<?xml version=\"1.0\"?>\n<graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\">\n"
    "<key id=\"lat\" for=\"node\" attr.name=\"Latitude\" attr.type=\"double\"/>\n"
    "<key id=\"lon\" for=\"node\" attr.name=\"Longitude\" attr.type=\"double\"/>\n"
    "<key id=\"l\" for=\"node\" attr.name=\"label\" attr.type=\"string\"/>\n"
    "<key id=\"w\" for=\"edge\" attr.name=\"weight\" attr.type=\"double\">"
    "<default>2.5</default></key>\n"
    "<graph edgedefault=\"undirected\">\n";

std::string GraphMl(const std::string& body) {
  return kGraphMlHead + body + "</graph></graphml>\n";
}

TEST(GraphMlReader, ReadsNodesInOrderWithLabelsCoordinatesDefaultsAndTheEndsAsWritten) {
  const SourceNetwork network = ReadNetwork(
      GraphMl("<node id=\"b\"><data key=\"l\">Brüssel &amp; Co</data>"
              "<data key=\"lat\">50.85</data><data key=\"lon\">4.35</data></node>\n"
              "<node id=\"a\"/>\n<edge source=\"a\" target=\"b\"/>\n"
              "<edge id=\"e7\" source=\"b\" target=\"a\"><data key=\"w\">7</data></edge>\n"),
      InputFormat::GraphMl);
  ASSERT_EQ(network.nodes.size(), 2u);
  EXPECT_EQ(network.nodes[0].id, "b");
  EXPECT_EQ(network.nodes[0].label, "Brüssel & Co");
  ASSERT_TRUE(network.nodes[0].geographic);
  EXPECT_DOUBLE_EQ(network.nodes[0].geographic->latitude, 50.85);
  EXPECT_FALSE(network.nodes[1].geographic);
  ASSERT_EQ(network.links.size(), 2u);
  EXPECT_EQ(network.links[0].from, "a");
  EXPECT_EQ(network.links[0].attributes.at("weight").number, 2.5);
  EXPECT_EQ(network.links[1].from, "b");
  EXPECT_EQ(network.links[1].id, "e7");
  EXPECT_EQ(network.links[1].attributes.at("weight").number, 7.0);
}

TEST(GraphMlReader, RefusesHostileAndBrokenFilesWithTheirReason) {
  const std::string bomb =
      "<?xml version=\"1.0\"?>\n<!DOCTYPE graphml [\n<!ENTITY a \"aaaaaaaaaa\">\n"
      "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">\n<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;\">\n"
      "]>\n<graphml><graph><node id=\"n\"><data key=\"l\">&c;</data></node></graph></graphml>\n";
  const std::string external =
      "<?xml version=\"1.0\"?>\n<!DOCTYPE graphml [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>\n"
      "<graphml><graph><node id=\"&x;\"/></graph></graphml>\n";
  const std::string full =
      GraphMl("<node id=\"a\"/><node id=\"b\"/><edge source=\"a\" target=\"b\"/>");
  const struct {
    const char* name;
    std::string text;
    const char* reason;
  } cases[] = {
      {"entity bomb", bomb, "document type"},
      {"external entity", external, "document type"},
      {"undeclared entity", GraphMl("<node id=\"a\"><data key=\"l\">&x;</data></node>"), "line"},
      {"truncated", full.substr(0, full.size() / 2 + 20), "line"},
      {"not XML", "<graphml><graph><node id=\"a\"></graph>", "line 1"},
      {"huge attribute",
       GraphMl("<node id=\"a\"><data key=\"l\">" + std::string(100000, 'x') + "</data></node>"),
       "more than 4096 bytes"},
      {"NaN latitude",
       GraphMl("<node id=\"a\"><data key=\"lat\">NaN</data><data key=\"lon\">1</data></node>"),
       "node \"a\": Latitude \"NaN\" is not a finite number"},
      {"latitude beyond the pole",
       GraphMl("<node id=\"a\"><data key=\"lat\">91</data><data key=\"lon\">1</data></node>"),
       "beyond ±90"},
      {"half a pair", GraphMl("<node id=\"a\"><data key=\"lon\">1</data></node>"),
       "without its other coordinate"},
      {"a double that is text", GraphMl("<node id=\"a\"><data key=\"lat\">north</data></node>"),
       "is not a number"},
      {"non-UTF-8 label", GraphMl("<node id=\"a\"><data key=\"l\">Z\xFCrich</data></node>"),
       "line"},
      {"node given twice", GraphMl("<node id=\"a\"/><node id=\"a\"/>"), "given twice"},
      {"nested graph", GraphMl("<node id=\"a\"><graph/></node>"), "nested graphs"},
      {"hyperedge", GraphMl("<hyperedge/>"), "hyperedges"},
      {"no graph", "<?xml version=\"1.0\"?><graphml/>", "no GraphML graph"},
      {"empty", "", "line"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_THAT(Refusal(c.text, InputFormat::GraphMl).reason, HasSubstr(c.reason));
  }
}

TEST(GraphMlReader, StopsAtTheNodeAfterTheLastAGraphFileCanNumber) {
  std::string body;
  for (int n = 0; n < 1'000'000; ++n) body += "<node id=\"" + std::to_string(n) + "\"/>";
  const Outcome outcome = Refusal(GraphMl(body), InputFormat::GraphMl);
  EXPECT_THAT(outcome.reason, HasSubstr("more than 9999 nodes"));
  EXPECT_EQ(outcome.failure, Failure::Unusable);
}

TEST(GmlReader, ReadsThroughIgraphAndGivesUndirectedLinksFromTheirEarlierEnd) {
  const SourceNetwork network = ReadNetwork(
      "graph [ directed 0\n node [ id 7 label \"Zürich\" Latitude 47.37 Longitude 8.54 ]\n"
      " node [ id 3 ]\n edge [ source 3 target 7 weight 4.5 ]\n]\n",
      InputFormat::Gml);
  ASSERT_EQ(network.nodes.size(), 2u);
  EXPECT_EQ(network.nodes[0].id, "7");
  EXPECT_EQ(network.nodes[0].label, "Zürich");
  EXPECT_TRUE(network.nodes[0].geographic);
  EXPECT_FALSE(network.nodes[1].geographic);
  ASSERT_EQ(network.links.size(), 1u);
  EXPECT_EQ(network.links[0].from, "7");
  EXPECT_EQ(network.links[0].attributes.at("weight").number, 4.5);
}

TEST(GmlReader, RefusesBrokenFilesWithTheirReason) {
  const struct {
    const char* name;
    std::string text;
    const char* reason;
  } cases[] = {
      {"a broken line after a link cut out",
       "graph [ node [ id 1 ]\n edge [ source 1\n target 2 ]\n node [ id ] ]", "line 4"},
      {"truncated", "graph [ node [ id 1 ] node [ id 2 ", "GML"},
      {"empty", "", "empty"},
      {"infinite longitude", "graph [ node [ id 1 Latitude 1 Longitude inf ] ]", "not a finite"},
      {"non-UTF-8 label", "graph [ node [ id 1 label \"Z\xFCrich\" ] ]", "not UTF-8"},
      {"huge label", "graph [ node [ id 1 label \"" + std::string(10000, 'x') + "\" ] ]",
       "more than 4096 bytes"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_THAT(Refusal(c.text, InputFormat::Gml).reason, HasSubstr(c.reason));
  }
}

// igraph would refuse the whole file for one link to a missing node; such links are cut out before
// it reads, and counted as dropped, wherever they stand and whatever surrounds them.
TEST(GmlReader, ALinkToAMissingNodeIsCountedNotTheWholeFileRefused) {
  const struct {
    const char* name;
    std::string text;
    std::size_t links, missing;
  } cases[] = {
      {"a missing target",
       "graph [ node [ id 1 ] node [ id 2 ] edge [ source 1 target 2 ]\n"
       " edge [ source 2 target 9 weight 1 ] ]",
       1, 1},
      {"a missing source, with a list inside the link",
       "graph [ node [ id 1 ] node [ id 2 ] edge [ source 7 target 1 graphics [ width 2 ] ]\n"
       " edge [ source 1 target 2 ] ]",
       1, 1},
      {"an id written as a real",
       "graph [ node [ id 1.0 ] node [ id 2 ] edge [ source 1 target 2 ] ]", 1, 0},
      {"a comment and a label that look like links",
       "graph [\n# edge [ source 1 target 99 ]\n node [ id 1 label \"edge [ source 5 ]\" ]\n"
       " node [ id 2 ] edge [ source 2 target 1 ] ]",
       1, 0},
      {"two links to missing nodes",
       "graph [ node [ id 1 ] node [ id 2 ] edge [ source 1 target 3 ] "
       "edge [ source 3 target 4 ] edge [ source 2 target 1 ] ]",
       1, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const NumberedNetwork network =
        NumberNetwork(ReadNetwork(c.text, InputFormat::Gml), std::nullopt);
    EXPECT_EQ(network.links.size(), c.links);
    EXPECT_EQ(network.dropped.missingEnds, c.missing);
  }
}

TEST(DimacsReader, ReadsArcsAndDropsThoseBeyondTheNodes) {
  const SourceNetwork source =
      ReadNetwork("c comment\np sp 3 3\na 1 2 5\na 2 3 0.25\na 3 4 1\n", InputFormat::Dimacs);
  const NumberedNetwork network = NumberNetwork(source, std::nullopt);
  EXPECT_EQ(Ends(network), (std::vector<std::pair<int, int>>{{1, 2}, {2, 3}}));
  EXPECT_EQ(network.links[1].source->attributes.at("weight").text, "0.25");
  EXPECT_EQ(network.dropped.missingEnds, 1u);
  const SourceNetwork edges = ReadNetwork("p edge 2 1\ne 1 2\n", InputFormat::Dimacs);
  EXPECT_EQ(edges.links.size(), 1u);
}

TEST(DimacsReader, RefusesBrokenLinesNamingThem) {
  const struct {
    const char* text;
    const char* reason;
  } cases[] = {
      {"a 1 2 3\n", "line 1: an arc before the problem line"},
      {"p sp 3 1\np sp 3 1\n", "line 2: a second problem line"},
      {"p max 3 1\n", "not \"p sp N M\""},
      {"p sp x 1\n", "the node count \"x\" is not a whole number"},
      {"p sp 1000000 1\n", "1000000 nodes"},
      {"p sp 3 1\na 1 2\n", "line 2: an arc line is"},
      {"p sp 3 1\na 1 2 heavy\n", "the weight \"heavy\" is not a number"},
      {"p sp 3 1\nx 1 2 3\n", "starts with \"x\""},
      {"c only a comment\n", "no problem line"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_THAT(Refusal(c.text, InputFormat::Dimacs).reason, HasSubstr(c.reason));
  }
}

TEST(CsvReader, ReadsQuotedFieldsSeparatorsAndNamedEndColumns) {
  const SourceNetwork network =
      ReadNetwork("\xEF\xBB\xBFweight;To;From\r\n1.5;\"B; the \"\"second\"\"\";A\r\n\r\n2;A;C\r\n",
                  InputFormat::Csv);
  ASSERT_EQ(network.nodes.size(), 3u);
  EXPECT_EQ(network.nodes[0].id, "A");
  EXPECT_EQ(network.nodes[1].id, "B; the \"second\"");
  EXPECT_EQ(network.links[0].from, "A");
  EXPECT_EQ(network.links[0].attributes.at("weight").number, 1.5);
  EXPECT_EQ(network.links[1].to, "A");
  const SourceNetwork plain = ReadNetwork("x,y\n1,2\n", InputFormat::Csv);
  EXPECT_EQ(plain.links[0].from, "1");
}

TEST(CsvReader, RefusesBrokenRowsNamingTheirLine) {
  const struct {
    std::string text;
    const char* reason;
  } cases[] = {
      {"a\n1\n", "line 1: the header names fewer than two columns"},
      {"a,b\n1,2\n1,2,3\n", "line 3: 3 fields where the header has 2"},
      {"a,b\n1,\"2\n", "a quoted field that the file ends inside"},
      {"a,b\n\"1\"x,2\n", "text after a closing quote"},
      {"a,b\n1,\n", "line 2: a link without both its ends"},
      {"a,b\n\xFF,2\n", "not UTF-8"},
      {"a,b\n" + std::string(5000, 'x') + ",1\n", "more than 4096 bytes"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 40));
    EXPECT_THAT(Refusal(c.text, InputFormat::Csv).reason, HasSubstr(c.reason));
  }
}

TEST(NumberNetwork, DropsAndCountsAndMovesTheSourceToNodeOne) {
  SourceNetwork source;
  for (const char* id : {"a", "b", "c", "lonely"}) source.nodes.push_back({id, {}, {}, {}});
  const auto link = [&](const char* from, const char* to, const char* w) {
    source.links.push_back({from, to, {}, {{"w", {w, ParseNumber(w)}}}});
  };
  link("a", "b", "1");
  link("b", "b", "1");  // self-loop
  link("b", "a", "1");  // duplicate, the other way round
  link("a", "b", "2");  // parallel
  link("b", "c", "1");
  link("c", "zzz", "1");  // missing end
  const NumberedNetwork network = NumberNetwork(source, std::string("c"));
  EXPECT_EQ(network.nodes[0]->id, "c");
  EXPECT_EQ(network.nodes[1]->id, "a");
  EXPECT_EQ(Ends(network), (std::vector<std::pair<int, int>>{{2, 3}, {3, 1}}));
  const DropCounts& d = network.dropped;
  EXPECT_EQ(std::vector<std::size_t>(
                {d.selfLoops, d.duplicates, d.parallel, d.missingEnds, d.isolatedNodes}),
            std::vector<std::size_t>({1, 1, 1, 1, 1}));
  EXPECT_THAT(d.firstMissingEnd, HasSubstr("\"zzz\""));
  EXPECT_THROW(NumberNetwork(source, std::string("nobody")), ImportError);
  EXPECT_THROW(NumberNetwork(source, std::string("lonely")), ImportError);
}

TEST(TextFields, Utf8NumbersAndQuoting) {
  EXPECT_TRUE(IsValidUtf8("Zürich, 東京, \xF0\x9F\x98\x80"));
  for (const char* bad : {"\xFF", "\xC3", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"})
    EXPECT_FALSE(IsValidUtf8(bad)) << Quoted(bad);
  EXPECT_EQ(ParseNumber(" 2.5 "), 2.5);
  EXPECT_EQ(ParseNumber("+1e3"), 1000.0);
  EXPECT_TRUE(std::isnan(*ParseNumber("NaN")));
  EXPECT_TRUE(std::isinf(*ParseNumber("1e999")));
  EXPECT_EQ(ParseNumber("1e-999"), 0.0);
  for (const char* none : {"", " ", "1,5", "0x10", "12abc", "--1"})
    EXPECT_FALSE(ParseNumber(none)) << none;
  EXPECT_EQ(Quoted("Zürich\x01\xFF"), "\"Zürich\\x01\\xFF\"");
  EXPECT_EQ(Quoted(std::string(50, 'a')), "\"" + std::string(40, 'a') + "\"…");
}

TEST(InputFormat, FromContentThenExtension) {
  const struct {
    const char* text;
    std::optional<InputFormat> format;
  } contents[] = {
      {"<?xml version=\"1.0\"?><graphml/>", InputFormat::GraphMl},
      {"  <!-- c --><graphml>", InputFormat::GraphMl},
      {"Creator \"x\"\ngraph [\n]", InputFormat::Gml},
      {"c x\nc y\np sp 3 2\n", InputFormat::Dimacs},
      {"source,target\n", InputFormat::Csv},
      {"just words\n", std::nullopt},
  };
  for (const auto& c : contents) EXPECT_EQ(FormatFromContent(c.text), c.format) << c.text;
  EXPECT_EQ(FormatFromExtension("NET.GraphML"), InputFormat::GraphMl);
  EXPECT_EQ(FormatFromExtension("usa.gr"), InputFormat::Dimacs);
  EXPECT_EQ(FormatFromExtension("links.txt"), std::nullopt);
}

TEST(LinkValues, DecimalsDistancesAndSeededRandomValues) {
  const struct {
    double value;
    const char* text;
  } decimals[] = {{10000000000.0, "10000000000"}, {0.1, "0.1"}, {-2.5, "-2.5"},
                  {1.0 / 3.0, "0.333333333"},     {-0.0, "0"},  {1e-12, "0"}};
  for (const auto& d : decimals) EXPECT_EQ(DecimalText(d.value), d.text) << d.value;
  // London to Paris, about 343.5 km.
  EXPECT_NEAR(GreatCircleKm({51.5074, -0.1278}, {48.8566, 2.3522}), 343.5, 0.5);
  EXPECT_NEAR(GreatCircleKm({0, 179.5}, {0, -179.5}), 111.2, 0.1);

  SourceNetwork source;
  for (const char* id : {"a", "b", "c"}) source.nodes.push_back({id, {}, Geographic{1, 1}, {}});
  source.links = {{"a", "b", {}, {}}, {"b", "c", {}, {}}};
  const NumberedNetwork network = NumberNetwork(source, std::nullopt);
  EXPECT_EQ(LinkValues(network, {ValueChoice::Kind::Distance, "", {}, 0}),
            (std::vector<std::string>{"0.001", "0.001"}));
  const ValueChoice random{ValueChoice::Kind::Random, "", solver::Range::OneToInfinity, 42};
  const std::vector<std::string> values = LinkValues(network, random);
  EXPECT_EQ(values, LinkValues(network, random));
  for (const std::string& v : values) EXPECT_GE(std::stod(v), 1.0);
  try {
    LinkValues(network, {ValueChoice::Kind::Attribute, "speed", {}, 0});
    ADD_FAILURE() << "no link has the attribute";
  } catch (const ImportError& e) {
    EXPECT_THAT(e.what(), HasSubstr("link 1–2 (\"a\"–\"b\") has no \"speed\""));
    EXPECT_EQ(e.failure(), Failure::Unusable);
  }
}

}  // namespace
}  // namespace kestrane::import
