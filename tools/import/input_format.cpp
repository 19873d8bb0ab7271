// SPDX-License-Identifier: GPL-3.0-or-later
#include "input_format.h"

#include <array>

#include "csv_reader.h"
#include "dimacs_reader.h"
#include "gml_reader.h"
#include "graphml_reader.h"
#include "text_fields.h"

namespace kestrane::import {

namespace {

// Recognises the format of a graph text and passes the text to the matching reader. Two tables tie
// the formats to their option names and file extensions, and the lookups return nullopt when
// nothing fits. The content check goes from the most distinctive signs to the loosest, so the
// order of its tests matters.
constexpr std::array<std::pair<InputFormat, const char*>, 4> kNames{{
    {InputFormat::GraphMl, "graphml"},
    {InputFormat::Gml, "gml"},
    {InputFormat::Dimacs, "dimacs"},
    {InputFormat::Csv, "csv"},
}};

constexpr std::array<std::pair<const char*, InputFormat>, 7> kExtensions{{
    {".graphml", InputFormat::GraphMl},
    {".xml", InputFormat::GraphMl},
    {".gml", InputFormat::Gml},
    {".gr", InputFormat::Dimacs},
    {".dimacs", InputFormat::Dimacs},
    {".csv", InputFormat::Csv},
    {".tsv", InputFormat::Csv},
}};

// The first line that is neither blank nor a comment of `marker`.
std::string_view FirstLine(std::string_view text, std::string_view marker) {
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = TrimBlanks(text.substr(0, end));
    if (!line.empty() && (marker.empty() || !line.starts_with(marker))) return line;
    // The last line may have no line end; npos + 1 would wrap to 0 and remove nothing, so the
    // whole rest is dropped to end the loop.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  return {};
}

bool LooksLikeGml(std::string_view text) {
  // GML keys before the graph (Creator, Version) are words followed by a value; the graph
  // itself is the key `graph` and an opening bracket.
  const std::size_t at = text.substr(0, 65536).find("graph");
  if (at == std::string_view::npos) return false;
  std::string_view rest = TrimBlanks(text.substr(at + 5));
  // A '<' before the word points to markup, so such a text is not taken for GML.
  return !rest.empty() && rest.front() == '[' &&
         text.substr(0, at).find('<') == std::string_view::npos;
}

}  // namespace

const char* FormatName(InputFormat format) {
  for (const auto& [f, name] : kNames)
    if (f == format) return name;
  return "";
}

// The match is exact, so "GML" in capitals gives nullopt, unlike an extension, which is lowercased
// first.
std::optional<InputFormat> FormatFromName(std::string_view name) {
  for (const auto& [f, n] : kNames)
    if (name == n) return f;
  return std::nullopt;
}

std::optional<InputFormat> FormatFromContent(std::string_view text) {
  // A UTF-8 byte order mark would defeat the starts_with tests below.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  const std::string_view head = TrimBlanks(text.substr(0, 4096));
  if (head.starts_with("<?xml") || head.starts_with("<graphml") ||
      (head.starts_with("<") && head.find("<graphml") != std::string_view::npos))
    return InputFormat::GraphMl;
  // Comes before the CSV test because a GML header line such as Creator "A, B" contains a comma.
  if (LooksLikeGml(text)) return InputFormat::Gml;
  const std::string_view dimacs = FirstLine(text.substr(0, 65536), "c");
  if (dimacs.starts_with("p sp ") || dimacs.starts_with("p edge ")) return InputFormat::Dimacs;
  const std::string_view first = FirstLine(text.substr(0, 4096), "");
  // The loosest sign, a separator in the first line that is not blank, and therefore tried last.
  if (first.find_first_of(",\t;") != std::string_view::npos) return InputFormat::Csv;
  return std::nullopt;
}

std::optional<InputFormat> FormatFromExtension(std::string_view fileName) {
  const std::string lower = Lowercase(fileName);
  // The order of the table does not matter: every entry has its one dot in front, so none is the
  // ending of another.
  for (const auto& [extension, format] : kExtensions)
    if (lower.ends_with(extension)) return format;
  return std::nullopt;
}

SourceNetwork ReadNetwork(std::string_view text, InputFormat format) {
  switch (format) {
    case InputFormat::GraphMl: return ReadGraphMl(text);
    case InputFormat::Gml: return ReadGml(text);
    case InputFormat::Dimacs: return ReadDimacs(text);
    case InputFormat::Csv: return ReadCsv(text);
  }
  return {};
}

}  // namespace kestrane::import
