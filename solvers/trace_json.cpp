// SPDX-License-Identifier: GPL-3.0-or-later
#include "solvers/trace_json.h"

#include <charconv>

namespace kestrane::solver {

namespace {

// Parses one trace line, a flat JSON object, into named fields. TraceLine::parse handles the
// punctuation between fields and readValue looks one character ahead to choose the kind of value,
// both moving the same cursor over the line. Blanks are skipped in front of each token. A failed
// read may leave the cursor moved, which does not matter because parse gives up at the first
// failure.
class Reader {
 public:
  explicit Reader(std::string_view text) : m_text(text) {}

  void blanks() {
    while (m_at < m_text.size() && (m_text[m_at] == ' ' || m_text[m_at] == '\t')) ++m_at;
  }
  bool take(char c) {
    blanks();
    if (m_at < m_text.size() && m_text[m_at] == c) {
      ++m_at;
      return true;
    }
    return false;
  }
  bool atEnd() {
    blanks();
    return m_at == m_text.size();
  }
  // Matches a prefix only: of "nullx" it takes "null", and parse then refuses the x, where a comma
  // or brace must stand.
  bool word(std::string_view w) {
    blanks();
    if (m_text.substr(m_at, w.size()) != w) return false;
    m_at += w.size();
    return true;
  }
  std::optional<std::int64_t> number() {
    blanks();
    std::int64_t value = 0;
    const char* begin = m_text.data() + m_at;
    // from_chars skips no blanks itself, and reports a value too large for 64 bits as an error,
    // which ends as nullopt here.
    const auto [end, ec] = std::from_chars(begin, m_text.data() + m_text.size(), value);
    if (ec != std::errc() || end == begin) return std::nullopt;
    m_at += static_cast<std::size_t>(end - begin);
    // from_chars stops at the point, so "1.5" would otherwise be read as 1.
    if (m_at < m_text.size() && (m_text[m_at] == '.' || m_text[m_at] == 'e' || m_text[m_at] == 'E'))
      return std::nullopt;  // no fractions in a trace
    return value;
  }
  std::optional<std::string> string();
  char peek() {
    blanks();
    return m_at < m_text.size() ? m_text[m_at] : '\0';
  }

 private:
  // The code comes from four hex digits, so it is at most 0xFFFF and three bytes are enough: 0xE9
  // becomes C3 A9, 0x20AC becomes E2 82 AC.
  static void appendUtf8(std::string& out, unsigned code) {
    if (code < 0x80) {
      out += static_cast<char>(code);
    } else if (code < 0x800) {
      out += static_cast<char>(0xC0 | (code >> 6));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | (code >> 12));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    }
  }

  std::string_view m_text;
  std::size_t m_at = 0;
};

std::optional<std::string> Reader::string() {
  if (!take('"')) return std::nullopt;
  std::string out;
  while (m_at < m_text.size()) {
    const char c = m_text[m_at++];
    if (c == '"') return out;
    // JSON allows no raw control characters in a string. Without the cast, bytes from 0x80 up
    // would be negative where char is signed, and UTF-8 text would be refused.
    if (static_cast<unsigned char>(c) < 0x20) return std::nullopt;
    if (c != '\\') {
      out += c;
      continue;
    }
    if (m_at == m_text.size()) return std::nullopt;
    const char e = m_text[m_at++];
    // The two strings run in parallel: 'n' is at index 5 of kFrom, and index 5 of kTo is the
    // newline.
    static constexpr std::string_view kFrom = "\"\\/bfnrt", kTo = "\"\\/\b\f\n\r\t";
    if (const auto k = kFrom.find(e); k != std::string_view::npos) {
      out += kTo[k];
    } else if (e == 'u' && m_at + 4 <= m_text.size()) {
      unsigned code = 0;
      const auto [end, ec] =
          std::from_chars(m_text.data() + m_at, m_text.data() + m_at + 4, code, 16);
      // from_chars stops at the first character that is no hex digit, so the end is checked too:
      // "12G4" stops after two digits and is refused.
      if (ec != std::errc() || end != m_text.data() + m_at + 4) return std::nullopt;
      m_at += 4;
      appendUtf8(out, code);
    } else {
      return std::nullopt;
    }
  }
  return std::nullopt;
}

bool readValue(Reader& in, TraceField& field) {
  using Kind = TraceField::Kind;
  const char c = in.peek();
  if (c == '"') {
    auto text = in.string();
    if (!text) return false;
    field.kind = Kind::String;
    field.text = std::move(*text);
    return true;
  }
  if (c == '[') {
    in.take('[');
    field.kind = Kind::Numbers;
    // The empty array is taken here because the loop demands a number each time round; that also
    // refuses "[1,]".
    if (in.take(']')) return true;
    do {
      const auto n = in.number();
      if (!n) return false;
      field.numbers.push_back(*n);
    } while (in.take(','));
    return in.take(']');
  }
  // null sets nothing, so the field keeps its default kind.
  if (in.word("null")) return true;
  if (in.word("true") || in.word("false")) {
    field.kind = Kind::Bool;
    // The word has been consumed by now; its first letter, peeked earlier, tells which it was.
    field.flag = c == 't';
    return true;
  }
  const auto n = in.number();
  if (!n) return false;
  field.kind = Kind::Number;
  field.number = *n;
  return true;
}

}  // namespace

bool TraceLine::parse(std::string_view line, std::string* reason) {
  // Cleared so that one TraceLine can serve line after line, as the trace check's replay uses it.
  m_fields.clear();
  Reader in(line);
  if (!in.take('{')) {
    *reason = "not a JSON object";
    return false;
  }
  if (!in.take('}')) {
    do {
      auto name = in.string();
      TraceField field;
      if (!name || !in.take(':') || !readValue(in, field)) {
        *reason =
            "not a JSON object of names and plain values (null, true, false, whole numbers, "
            "strings, arrays of whole numbers)";
        return false;
      }
      // find returns the first match, so a second value under the same name would go unnoticed.
      if (find(*name)) {
        *reason = "the field \"" + *name + "\" is given twice";
        return false;
      }
      m_fields.emplace_back(std::move(*name), std::move(field));
    } while (in.take(','));
    if (!in.take('}')) {
      *reason = "the object does not end where it should";
      return false;
    }
  }
  if (!in.atEnd()) {
    *reason = "something follows the object on its line";
    return false;
  }
  return true;
}

const TraceField* TraceLine::find(std::string_view name) const {
  // The pointer leads into m_fields and is good only until the next parse.
  for (const auto& [key, field] : m_fields)
    if (key == name) return &field;
  return nullptr;
}

}  // namespace kestrane::solver
