// SPDX-License-Identifier: GPL-3.0-or-later
#include "gml_missing_ends.h"

#include <cctype>
#include <charconv>
#include <optional>
#include <set>

namespace kestrane::import {

namespace {

enum class Kind { Key, Value, Open, Close, End, Broken };

struct Token {
  Kind kind = Kind::End;
  std::size_t begin = 0;
  std::string_view text;
};

// GML's words: keys, numbers, strings in double quotes, the brackets of lists, `#` comments.
class Tokens {
 public:
  explicit Tokens(std::string_view text) : m_text(text) {}

  Token Next() {
    SkipSpaceAndComments();
    const std::size_t begin = m_at;
    if (m_at >= m_text.size()) return {Kind::End, begin, {}};
    const char c = m_text[m_at];
    if (c == '[' || c == ']') return {c == '[' ? Kind::Open : Kind::Close, begin, Take(1)};
    if (c == '"') {
      const std::size_t close = m_text.find('"', m_at + 1);
      if (close == std::string_view::npos) return {Kind::Broken, begin, {}};
      return {Kind::Value, begin, Take(close + 1 - m_at)};
    }
    const bool key = std::isalpha(static_cast<unsigned char>(c)) || c == '_';
    std::size_t end = m_at;
    while (end < m_text.size() && !std::isspace(static_cast<unsigned char>(m_text[end])) &&
           m_text[end] != '[' && m_text[end] != ']' && m_text[end] != '"')
      ++end;
    return {key ? Kind::Key : Kind::Value, begin, Take(end - m_at)};
  }

  std::size_t At() const { return m_at; }

 private:
  void SkipSpaceAndComments() {
    while (m_at < m_text.size()) {
      if (std::isspace(static_cast<unsigned char>(m_text[m_at]))) {
        ++m_at;
      } else if (m_text[m_at] == '#') {
        while (m_at < m_text.size() && m_text[m_at] != '\n') ++m_at;
      } else {
        return;
      }
    }
  }
  std::string_view Take(std::size_t n) {
    const std::string_view t = m_text.substr(m_at, n);
    m_at += n;
    return t;
  }

  std::string_view m_text;
  std::size_t m_at = 0;
};

std::optional<double> Number(std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// A node or edge list of the graph: where it lies, and the keys that name ends.
struct Item {
  bool edge = false;
  std::size_t begin = 0, end = 0;
  std::optional<double> id, source, target;
  std::string sourceText, targetText;
};

// The items of the graph's list, or nothing when the text is not what the scan follows.
std::optional<std::vector<Item>> GraphItems(std::string_view text) {
  Tokens tokens(text);
  std::vector<Item> items;
  int depth = 0;  // 1 inside `graph [`, 2 inside a list of it, more in their sublists
  bool haveKey = false;
  Token key;
  std::optional<Item> item;  // the node or edge list open at depth 2
  for (;;) {
    const Token t = tokens.Next();
    if (t.kind == Kind::End) return depth == 0 ? std::optional(items) : std::nullopt;
    if (t.kind == Kind::Broken) return std::nullopt;
    if (!haveKey) {
      if (t.kind == Kind::Key) {
        key = t, haveKey = true;
      } else if (t.kind == Kind::Close && depth > 0) {
        if (depth == 2 && item) items.push_back(*item), items.back().end = t.begin + 1;
        if (depth == 2) item.reset();
        --depth;
      } else {
        return std::nullopt;  // a value or a bracket where a key is due
      }
      continue;
    }
    if (t.kind == Kind::Close) return std::nullopt;  // a key without its value
    if (t.kind == Kind::Open) {
      if (depth == 0 && key.text != "graph") return std::nullopt;
      if (depth == 1 && (key.text == "node" || key.text == "edge"))
        item.emplace(), item->edge = key.text == "edge", item->begin = key.begin;
      ++depth;
    } else if (depth == 2 && item) {
      const std::optional<double> n = Number(t.text);
      if (key.text == "id") item->id = n;
      if (key.text == "source") item->source = n, item->sourceText = t.text;
      if (key.text == "target") item->target = n, item->targetText = t.text;
    }
    haveKey = false;
  }
}

}  // namespace

GmlWithoutMissingEnds CutLinksToMissingNodes(std::string_view text) {
  GmlWithoutMissingEnds out{std::string(text), {}};
  const std::optional<std::vector<Item>> items = GraphItems(text);
  if (!items) return out;
  std::set<double> ids;
  for (const Item& i : *items)
    if (!i.edge && i.id) ids.insert(*i.id);
  for (const Item& i : *items) {
    if (!i.edge || !i.source || !i.target) continue;
    if (ids.count(*i.source) && ids.count(*i.target)) continue;
    for (std::size_t c = i.begin; c < i.end; ++c)
      if (out.text[c] != '\n') out.text[c] = ' ';
    out.cut.emplace_back(i.sourceText, i.targetText);
  }
  return out;
}

}  // namespace kestrane::import
