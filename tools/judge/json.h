// SPDX-License-Identifier: GPL-3.0-or-later
// The little JSON the judge needs: texts quoted for writing, and a reader of the reports and job
// files it writes itself (and of any other well-formed JSON), with errors in words.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kestrane::judge {

// `text` as a JSON string, quotes included; bytes that are not UTF-8 become U+FFFD.
std::string jsonQuoted(std::string_view text);
// A number: whole numbers without a fraction, others with up to 15 significant digits.
std::string jsonNumber(double value);

struct JsonValue {
  enum class Kind { Null, Bool, Number, String, Array, Object };
  Kind kind = Kind::Null;
  bool boolean = false;
  double number = 0;
  std::string text;
  std::vector<JsonValue> items;
  std::vector<std::pair<std::string, JsonValue>> members;

  // The member `key` of an object; nullptr when there is none or this is no object.
  const JsonValue* find(std::string_view key) const;
  // Convenience readers with a fallback for a missing member or a member of another kind.
  std::string textOr(std::string_view key, std::string fallback = {}) const;
  double numberOr(std::string_view key, double fallback = 0) const;
  bool boolOr(std::string_view key, bool fallback = false) const;
};

// nullopt with the reason ("line 3: expected ':'") when the text is no JSON.
std::optional<JsonValue> parseJson(std::string_view text, std::string* error);

}  // namespace kestrane::judge
