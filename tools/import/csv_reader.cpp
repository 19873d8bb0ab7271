// SPDX-License-Identifier: GPL-3.0-or-later
#include "csv_reader.h"

#include <array>
#include <unordered_set>
#include <vector>

#include "read_error.h"
#include "text_fields.h"

namespace kestrane::import {

namespace {

// Cuts records off the front of the text, RFC 4180 style, counting lines for the messages.
class RecordCutter {
 public:
  RecordCutter(std::string_view text, char separator) : m_text(text), m_separator(separator) {}

  bool AtEnd() const { return m_at >= m_text.size(); }
  std::size_t Line() const { return m_line; }

  // The fields of the next record; false at the end of the text.
  bool Next(std::vector<std::string>& fields) {
    // Starting from one empty field makes a blank line come out as a single empty field, which
    // ReadCsv then skips.
    fields.assign(1, std::string());
    m_recordLine = m_line + 1;
    if (AtEnd()) return false;
    ++m_line;
    while (m_at < m_text.size()) {
      const char c = m_text[m_at++];
      // A quote opens a quoted field only as the first character of the field; later on it is
      // plain text.
      if (c == '"' && fields.back().empty() && !m_quotedDone) {
        Quoted(fields.back());
      } else if (c == m_separator) {
        fields.emplace_back();
        m_quotedDone = false;
      } else if (c == '\n') {
        break;
      } else if (c != '\r' || (m_at < m_text.size() && m_text[m_at] != '\n')) {
        // A carriage return gets here only if something other than a line feed follows, so those
        // of CRLF line ends are dropped. After a closing quote, only a separator or the end of the
        // record may come: "a"b fails.
        if (m_quotedDone) Fail("text after a closing quote");
        Append(fields.back(), c);
      }
    }
    // Without this, a record ending in a quoted field would make the next record's first plain
    // character fail.
    m_quotedDone = false;
    return true;
  }

  [[noreturn]] void Fail(const std::string& reason) const {
    Unreadable("line " + std::to_string(m_recordLine) + ": " + reason);
  }

 private:
  void Append(std::string& field, char c) const {
    // Tested before the byte is added, so a field of exactly kMaxFieldBytes still passes.
    if (field.size() >= kMaxFieldBytes)
      Fail("a field of more than " + std::to_string(kMaxFieldBytes) + " bytes");
    field += c;
  }

  void Quoted(std::string& field) {
    while (true) {
      if (m_at >= m_text.size()) Fail("a quoted field that the file ends inside");
      const char c = m_text[m_at++];
      if (c == '\n') ++m_line;
      if (c != '"') {
        Append(field, c);
      } else if (m_at < m_text.size() && m_text[m_at] == '"') {
        // A doubled quote stands for one: "a""b" gives a"b.
        Append(field, '"');
        ++m_at;
      } else {
        m_quotedDone = true;
        return;
      }
    }
  }

  std::string_view m_text;
  char m_separator;
  std::size_t m_at = 0;
  std::size_t m_line = 0;
  std::size_t m_recordLine = 0;
  bool m_quotedDone = false;
};

// The order decides when several occur: the header a;b,c is cut at its comma.
char SeparatorOf(std::string_view text) {
  const std::string_view header = text.substr(0, text.find('\n'));
  for (char c : {',', '\t', ';'})
    if (header.find(c) != std::string_view::npos) return c;
  return ',';
}

// The columns of the two ends.
std::pair<std::size_t, std::size_t> EndColumns(const std::vector<std::string>& header) {
  constexpr std::array<std::pair<const char*, const char*>, 6> kPairs{{{"source", "target"},
                                                                       {"from", "to"},
                                                                       {"src", "dst"},
                                                                       {"u", "v"},
                                                                       {"a", "b"},
                                                                       {"node1", "node2"}}};
  // An earlier pair wins wherever its columns stand: a,b,from,to gives {2, 3}. Both names must be
  // there, and header.size() marks one not yet found, so a repeated name counts at its first
  // column.
  for (const auto& [first, second] : kPairs) {
    std::size_t a = header.size(), b = header.size();
    for (std::size_t i = 0; i < header.size(); ++i) {
      const std::string name = Lowercase(TrimBlanks(header[i]));
      if (name == first && a == header.size()) a = i;
      if (name == second && b == header.size()) b = i;
    }
    if (a < header.size() && b < header.size()) return {a, b};
  }
  // Valid indexes only because ReadCsv has already refused a header of fewer than two columns.
  return {0, 1};
}

}  // namespace

SourceNetwork ReadCsv(std::string_view text) {
  if (text.size() > kMaxInputBytes) Unreadable("the file is too large");
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  if (!IsValidUtf8(text)) Unreadable("the file is not UTF-8 text");
  RecordCutter cutter(text, SeparatorOf(text));
  std::vector<std::string> header, fields;
  if (!cutter.Next(header) || header.size() < 2)
    Unreadable("line 1: the header names fewer than two columns");
  const auto [a, b] = EndColumns(header);
  SourceNetwork network;
  std::unordered_set<std::string> known;
  // Known names return before the limit is tested, so links among existing nodes are still read
  // once the table is full.
  const auto node = [&](const std::string& id) {
    if (known.contains(id)) return;
    if (network.nodes.size() >= kMaxNodes)
      Unusable("more than " + std::to_string(kMaxNodes) + " nodes; a graph file numbers at most " +
               std::to_string(kMaxNodes));
    known.insert(id);
    network.nodes.push_back({id, id, std::nullopt, std::nullopt});
  };
  while (cutter.Next(fields)) {
    if (fields.size() == 1 && TrimBlanks(fields[0]).empty()) continue;
    // Equal counts keep a, b and the header[i] lookup below in range.
    if (fields.size() != header.size())
      cutter.Fail(std::to_string(fields.size()) + " fields where the header has " +
                  std::to_string(header.size()));
    SourceLink link{std::string(TrimBlanks(fields[a])), std::string(TrimBlanks(fields[b])), {}, {}};
    if (link.from.empty() || link.to.empty()) cutter.Fail("a link without both its ends");
    // An empty cell leaves no attribute at all. Of two columns with the same name, the later
    // filled one overwrites the earlier.
    for (std::size_t i = 0; i < fields.size(); ++i)
      if (i != a && i != b && !TrimBlanks(fields[i]).empty())
        link.attributes[std::string(TrimBlanks(header[i]))] = {fields[i], ParseNumber(fields[i])};
    node(link.from);
    node(link.to);
    if (network.links.size() >= kMaxLinks)
      Unusable("more than " + std::to_string(kMaxLinks) + " links");
    network.links.push_back(std::move(link));
  }
  return network;
}

}  // namespace kestrane::import
