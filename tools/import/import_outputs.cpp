// SPDX-License-Identifier: GPL-3.0-or-later
#include "import_outputs.h"

#include <cstdio>

#include "formats/fixed_columns.h"
#include "gml_reader.h"
#include "text_fields.h"

namespace kestrane::import {

namespace {

std::string ValuesObject(const ValueChoice& choice) {
  switch (choice.kind) {
    case ValueChoice::Kind::Attribute:
      // The attribute's name comes from the command line and may hold quotes or backslashes, so it
      // is escaped.
      return "{\"from\": \"attribute\", \"attribute\": " + JsonString(choice.attribute) + "}";
    case ValueChoice::Kind::Distance: return "{\"from\": \"distance\", \"unit\": \"km\"}";
    case ValueChoice::Kind::Random:
      // The seed is written down so that the same values can be drawn again with --seed.
      return std::string("{\"from\": \"random\", \"range\": \"") + RangeName(choice.range) +
             "\", \"seed\": " + std::to_string(choice.seed) + "}";
  }
  // Reached only if kind holds none of the enum's values; the output stays valid JSON even then.
  return "{}";
}

std::string DroppedObject(const DropCounts& d) {
  return "{\"missingEnds\": " + std::to_string(d.missingEnds) +
         ", \"selfLoops\": " + std::to_string(d.selfLoops) +
         ", \"duplicates\": " + std::to_string(d.duplicates) +
         ", \"parallel\": " + std::to_string(d.parallel) +
         ", \"isolatedNodes\": " + std::to_string(d.isolatedNodes) + "}";
}

// Label and coordinates are left out when the node has none, rather than written as empty or zero.
// Coordinates go through NumberText, so they read back exactly.
std::string NodeObject(int n, const SourceNode& node) {
  std::string out = "{\"n\": " + std::to_string(n) + ", \"id\": " + JsonString(node.id);
  if (!node.label.empty()) out += ", \"label\": " + JsonString(node.label);
  if (node.geographic)
    out += ", \"lat\": " + NumberText(node.geographic->latitude) +
           ", \"lon\": " + NumberText(node.geographic->longitude);
  if (node.planar)
    out += ", \"x\": " + NumberText(node.planar->x) + ", \"y\": " + NumberText(node.planar->y);
  return out + "}";
}

// Returns finished JSON, quotes included, which NodesFileText inserts as it is.
std::string ValueSource(const ValueChoice& choice) {
  switch (choice.kind) {
    case ValueChoice::Kind::Attribute: return JsonString(choice.attribute);
    case ValueChoice::Kind::Distance: return "\"distance\"";
    case ValueChoice::Kind::Random: return "\"random\"";
  }
  return "\"\"";
}

}  // namespace

// values[i] belongs to network.links[i], so `values` needs an entry for each link.
std::string GraphFileText(const NumberedNetwork& network, const std::vector<std::string>& values) {
  std::string out;
  // An estimate that avoids regrowth: the fixed columns and the line end take 4+2+7+2+2 = 17
  // bytes, which leaves 7 for the value. Longer values merely make the string grow.
  out.reserve(network.links.size() * 24);
  for (std::size_t i = 0; i < network.links.size(); ++i)
    formats::AppendLinkLine(out, network.links[i].a, network.links[i].b, values[i]);
  return out;
}

std::string JsonString(std::string_view text) {
  std::string out = "\"";
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const auto u = static_cast<unsigned char>(c);
    if (u >= 0x80) {
      // A byte that starts no UTF-8 sequence (a file name may hold any) becomes U+FFFD.
      const std::size_t length = Utf8SequenceLength(text.substr(i));
      // A length of 0 marks a byte that begins no sequence. That one byte is replaced and the scan
      // goes on with the next, so two such bytes give two U+FFFD.
      out += length ? text.substr(i, length) : std::string_view("\uFFFD");
      // The loop adds the last step itself: for the three bytes of a euro sign i moves by 2 here
      // and by 1 there.
      if (length) i += length - 1;
    } else if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (u < 0x20) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04X", static_cast<unsigned>(u));
      out += escape;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

// Builds the JSON by hand in a fixed order, so equal input gives equal bytes. Text from outside
// goes through JsonString; the other parts are numbers and fixed words.
std::string NodesFileText(const NodesFileHead& head, const NumberedNetwork& network,
                          const ValueChoice& choice, const std::vector<std::string>& values) {
  std::string out = "{\n  \"kestrane\": \"nodes\",\n  \"version\": 1,\n";
  out += "  \"input\": " + JsonString(head.input) + ",\n";
  out += "  \"format\": " + JsonString(head.format) + ",\n";
  out += "  \"graph\": " + JsonString(head.graph) + ",\n";
  out += "  \"nodeCount\": " + std::to_string(network.nodes.size()) + ",\n";
  out += "  \"linkCount\": " + std::to_string(network.links.size()) + ",\n";
  out += "  \"values\": " + ValuesObject(choice) + ",\n";
  out += "  \"dropped\": " + DroppedObject(network.dropped) + ",\n";
  out += "  \"nodes\": [";
  // The separator goes before each item but the first, so no comma trails, and an empty list is
  // still valid. Node numbers start at 1: position 0 is node 1.
  for (std::size_t i = 0; i < network.nodes.size(); ++i)
    out += (i ? ",\n    " : "\n    ") + NodeObject(static_cast<int>(i) + 1, *network.nodes[i]);
  out += "\n  ],\n  \"links\": [";
  for (std::size_t i = 0; i < network.links.size(); ++i) {
    const NumberedLink& link = network.links[i];
    out += (i ? ",\n    " : "\n    ");
    // GraphFileText writes the links in this same order, one a line, so link i stands on line i +
    // 1 of the graph file.
    out += "{\"line\": " + std::to_string(i + 1) + ", \"a\": " + std::to_string(link.a) +
           ", \"b\": " + std::to_string(link.b);
    if (!link.source->id.empty()) out += ", \"id\": " + JsonString(link.source->id);
    // The value is written as a string, the very text the graph file holds, so no reader's
    // rounding can make the two differ.
    out += ", \"value\": " + JsonString(values[i]) + ", \"from\": " + ValueSource(choice) + "}";
  }
  return out + "\n  ]\n}\n";
}

}  // namespace kestrane::import
