// SPDX-License-Identifier: GPL-3.0-or-later
#include "json.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace kestrane::judge {

namespace {

// The length of the UTF-8 sequence at `s`, 0 when it is not one.
std::size_t utf8Length(std::string_view s) {
  // Reads s[0] unchecked, so `s` must not be empty; jsonQuoted calls it only while bytes remain.
  const auto c = static_cast<unsigned char>(s[0]);
  // The high bits of the lead byte give the length: 0xC3 >> 5 is 6, so two bytes. A continuation
  // byte such as 0x80 matches no case and gives 0.
  const std::size_t n = c < 0x80         ? 1
                        : (c >> 5) == 6  ? 2
                        : (c >> 4) == 14 ? 3
                        : (c >> 3) == 30 ? 4
                                         : 0;
  if (n == 0 || n > s.size()) return 0;
  for (std::size_t i = 1; i < n; ++i)
    if ((static_cast<unsigned char>(s[i]) >> 6) != 2) return 0;
  return n;
}

// A recursive descent over one text. m_at is the next unread byte, and each method returns false
// as soon as something does not fit, leaving m_at near the trouble for document() to turn into a
// line number.
class Parser {
 public:
  explicit Parser(std::string_view text) : m_text(text) {}

  std::optional<JsonValue> document(std::string* error) {
    JsonValue v;
    if (value(v, 0)) {
      blanks();
      if (m_at == m_text.size()) return v;
      fail("text after the end of the JSON");
    }
    if (error) {
      int line = 1;
      for (std::size_t i = 0; i < m_at && i < m_text.size(); ++i) line += m_text[i] == '\n';
      *error = "line " + std::to_string(line) + ": " + m_error;
    }
    return std::nullopt;
  }

 private:
  bool fail(const char* what) {
    // The first reason is kept. Returning false lets a caller report and leave in one statement.
    if (m_error.empty()) m_error = what;
    return false;
  }
  void blanks() {
    while (m_at < m_text.size() && (m_text[m_at] == ' ' || m_text[m_at] == '\n' ||
                                    m_text[m_at] == '\r' || m_text[m_at] == '\t'))
      ++m_at;
  }
  // Blanks are skipped even when `c` does not follow; only a match consumes more.
  bool take(char c) {
    blanks();
    if (m_at < m_text.size() && m_text[m_at] == c) return ++m_at, true;
    return false;
  }
  bool word(std::string_view w) {
    // substr shortens at the end of the text, so a cut-off "tru" simply differs. What follows the
    // word is left to the caller: "truex" fails there, on the x.
    if (m_text.substr(m_at, w.size()) != w) return fail("an unknown word");
    m_at += w.size();
    return true;
  }

  bool value(JsonValue& v, int depth) {
    // Bounds the recursion, and so the stack: 65 arrays may nest, at depths 0 to 64, but a value
    // inside the innermost is refused.
    if (depth > 64) return fail("nested too deeply");
    blanks();
    if (m_at >= m_text.size()) return fail("the text ends where a value should be");
    const char c = m_text[m_at];
    if (c == '{') return object(v, depth);
    if (c == '[') return array(v, depth);
    if (c == '"') return v.kind = JsonValue::Kind::String, string(v.text);
    if (c == 't' || c == 'f') {
      v.kind = JsonValue::Kind::Bool;
      v.boolean = c == 't';
      return word(c == 't' ? "true" : "false");
    }
    // Sets nothing in `v`, so callers must pass a fresh JsonValue, whose kind is already Null.
    if (c == 'n') return word("null");
    return numberValue(v);
  }

  bool numberValue(JsonValue& v) {
    // strtod needs a terminating zero, which a string_view does not promise; the copy is kept
    // short so that a number does not cost a copy of all the remaining text.
    const std::string rest(m_text.substr(m_at, 64));
    char* end = nullptr;
    v.number = std::strtod(rest.c_str(), &end);
    // Nothing consumed means no number stands here. An overflow such as 1e999 comes back infinite
    // and is refused too.
    if (end == rest.c_str() || !std::isfinite(v.number)) return fail("expected a value");
    v.kind = JsonValue::Kind::Number;
    m_at += static_cast<std::size_t>(end - rest.c_str());
    return true;
  }

  bool object(JsonValue& v, int depth) {
    v.kind = JsonValue::Kind::Object;
    ++m_at;
    if (take('}')) return true;
    // A comma must be followed by another member, so {"a":1,} fails at the check for a name.
    do {
      std::string key;
      JsonValue member;
      blanks();
      if (m_at >= m_text.size() || m_text[m_at] != '"') return fail("expected a member's name");
      if (!string(key)) return false;
      if (!take(':')) return fail("expected ':'");
      if (!value(member, depth + 1)) return false;
      // Duplicate names are all kept, in the order read; find() returns the first.
      v.members.emplace_back(std::move(key), std::move(member));
    } while (take(','));
    return take('}') || fail("expected ',' or '}'");
  }

  bool array(JsonValue& v, int depth) {
    v.kind = JsonValue::Kind::Array;
    ++m_at;
    if (take(']')) return true;
    do {
      v.items.emplace_back();
      // The element is filled in place. The reference holds because the recursion grows the
      // element's own vectors, not this one.
      if (!value(v.items.back(), depth + 1)) return false;
    } while (take(','));
    return take(']') || fail("expected ',' or ']'");
  }

  // Splits the code into groups of six bits behind a lead byte: U+00E9 gives 0xc0 | 3 and 0x80 |
  // 0x29, the bytes C3 A9.
  static void appendUtf8(std::string& out, unsigned code) {
    if (code < 0x80) {
      out += static_cast<char>(code);
    } else if (code < 0x800) {
      out += static_cast<char>(0xc0 | (code >> 6));
      out += static_cast<char>(0x80 | (code & 0x3f));
    } else if (code < 0x10000) {
      out += static_cast<char>(0xe0 | (code >> 12));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
      out += static_cast<char>(0x80 | (code & 0x3f));
    } else {
      out += static_cast<char>(0xf0 | (code >> 18));
      out += static_cast<char>(0x80 | ((code >> 12) & 0x3f));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
      out += static_cast<char>(0x80 | (code & 0x3f));
    }
  }

  bool hex4(unsigned& code) {
    if (m_at + 4 > m_text.size()) return fail("a broken \\u escape");
    const std::string digits(m_text.substr(m_at, 4));
    char* end = nullptr;
    code = static_cast<unsigned>(std::strtoul(digits.c_str(), &end, 16));
    // Parsing must have used all four characters: "12G4" stops after two and is refused.
    if (end != digits.c_str() + 4) return fail("a broken \\u escape");
    m_at += 4;
    return true;
  }

  // Called with m_at on the opening quote, which it steps over without a look. It appends to
  // `out`, so `out` must start empty.
  bool string(std::string& out) {
    ++m_at;
    while (m_at < m_text.size()) {
      const char c = m_text[m_at++];
      if (c == '"') return true;
      if (static_cast<unsigned char>(c) < 0x20) return fail("a control byte in a string");
      if (c != '\\') {
        out += c;
        continue;
      }
      if (m_at >= m_text.size()) break;
      const char e = m_text[m_at++];
      const char* plain = "\"\\/bfnrt";
      const char* meant = "\"\\/\b\f\n\r\t";
      // The two tables run in parallel: 'n' is at index 5 in both. strchr also finds the
      // terminating zero, hence the test that keeps a zero byte after a backslash from passing as
      // an escape.
      if (const char* p = std::strchr(plain, e); p && e != '\0') {
        out += meant[p - plain];
      } else if (e == 'u') {
        unsigned code = 0;
        if (!hex4(code)) return false;
        if (code >= 0xd800 && code < 0xdc00 && m_text.substr(m_at, 2) == "\\u") {
          m_at += 2;
          unsigned low = 0;
          if (!hex4(low)) return false;
          code = 0x10000 + ((code - 0xd800) << 10) + (low - 0xdc00);
        }
        appendUtf8(out, code);
      } else {
        return fail("an unknown escape in a string");
      }
    }
    return fail("a string without its closing quote");
  }

  std::string_view m_text;
  std::size_t m_at = 0;
  std::string m_error;
};

}  // namespace

std::string jsonQuoted(std::string_view text) {
  std::string out = "\"";
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    const std::size_t n = utf8Length(text.substr(i));
    // A bad byte is replaced alone and the scan resumes at the next one, so a stray 0xC3 before an
    // 'A' does not swallow the 'A'.
    if (n == 0) {
      out += "\xef\xbf\xbd";
      ++i;
      continue;
    }
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c < 0x20 || c == 0x7f) {
      char buffer[8];
      std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
      out += buffer;
    } else {
      out.append(text.substr(i, n));
    }
    i += n;
  }
  return out + "\"";
}

std::string jsonNumber(double value) {
  char buffer[40];
  // JSON has no infinity or NaN. Read back, the null is not a Number, so numberOr gives its
  // fallback.
  if (!std::isfinite(value)) return "null";
  // 3.0 is written as 3 and 0.1 as 0.1; from 1e15 on, whole numbers take the other format, as in
  // 1e+15.
  if (value == std::floor(value) && std::fabs(value) < 1e15)
    std::snprintf(buffer, sizeof buffer, "%.0f", value);
  else
    std::snprintf(buffer, sizeof buffer, "%.15g", value);
  return buffer;
}

// A linear search. The pointer leads into `members` and is good only while this value lives
// unchanged.
const JsonValue* JsonValue::find(std::string_view key) const {
  for (const auto& [name, value] : members)
    if (name == key) return &value;
  return nullptr;
}

std::string JsonValue::textOr(std::string_view key, std::string fallback) const {
  const JsonValue* v = find(key);
  return v && v->kind == Kind::String ? v->text : std::move(fallback);
}

double JsonValue::numberOr(std::string_view key, double fallback) const {
  const JsonValue* v = find(key);
  return v && v->kind == Kind::Number ? v->number : fallback;
}

bool JsonValue::boolOr(std::string_view key, bool fallback) const {
  const JsonValue* v = find(key);
  return v && v->kind == Kind::Bool ? v->boolean : fallback;
}

std::optional<JsonValue> parseJson(std::string_view text, std::string* error) {
  // The parser only views `text`, but the result owns copies of its strings and may outlive it.
  return Parser(text).document(error);
}

}  // namespace kestrane::judge
