// SPDX-License-Identifier: GPL-3.0-or-later
// kestrane-import's readers on any text: the first byte picks the format (GraphML, GML, DIMACS,
// CSV), the rest is the file. Each input is either imported or refused with an ImportError; any
// other way out is a fault, as is a graph file whose lines are not "%4d  %7d  VALUE" with nodes
// 1 to N, a link that joins a node to itself, or a nodes file that is not UTF-8.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "formats/fixed_columns.h"
#include "formats/layout.h"
#include "tools/import/import_outputs.h"
#include "tools/import/input_format.h"
#include "tools/import/network_build.h"
#include "tools/import/read_error.h"
#include "tools/import/text_fields.h"

namespace {

using namespace kestrane::import;

[[noreturn]] void Fault(const char* what) {
  std::fprintf(stderr, "import: %s\n", what);
  std::abort();
}

void CheckGraphText(const std::string& text, std::size_t nodes, std::size_t links) {
  std::size_t lines = 0, at = 0;
  while (at < text.size()) {
    const std::size_t end = text.find("\r\n", at);
    if (end == std::string::npos) Fault("a graph line without CR LF");
    const std::string_view line(text.data() + at, end - at);
    const int a = formats::AtoI(formats::Field(line, formats::kLinkFirstNode));
    const int b = formats::AtoI(formats::Field(line, formats::kLinkSecondNode));
    if (a < 1 || b < 1 || static_cast<std::size_t>(a) > nodes ||
        static_cast<std::size_t>(b) > nodes || a == b)
      Fault("a graph line whose nodes are not two of 1 to N");
    if (line.size() <= formats::kLinkValueStart || line[4] != ' ' || line[5] != ' ')
      Fault("a graph line out of its columns");
    ++lines;
    at = end + 2;
  }
  if (lines != links) Fault("a graph file without one line a link");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  constexpr InputFormat kFormats[] = {InputFormat::GraphMl, InputFormat::Gml, InputFormat::Dimacs,
                                      InputFormat::Csv};
  const InputFormat format = kFormats[data[0] % 4];
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  try {
    const SourceNetwork source = ReadNetwork(text, format);
    const NumberedNetwork network = NumberNetwork(source, std::nullopt);
    if (network.nodes.empty() || network.nodes.size() > kMaxNodes)
      Fault("a node count out of range");
    ValueChoice choice;
    if (!EveryNodeIsPlaced(network)) {
      choice.kind = ValueChoice::Kind::Random;
      choice.seed = size;
    }
    const std::vector<std::string> values = LinkValues(network, choice);
    CheckGraphText(GraphFileText(network, values), network.nodes.size(), network.links.size());
    if (!IsValidUtf8(NodesFileText({"in", FormatName(format), "out.dat"}, network, choice, values)))
      Fault("a nodes file that is not UTF-8");
  } catch (const ImportError&) {
  }
  return 0;
}
