// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell_words.h"

namespace kestrane::judge {

// Builds shell command lines: a word made only of the listed characters stays bare, anything else
// is single-quoted, with an inner quote closing, escaped and reopening, so it's becomes 'it'\''s'.
// An empty word becomes '' and so isn't lost.
std::string shellWord(const std::string& word) {
  const bool plain = !word.empty() && word.find_first_not_of(
                                          "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                          "0123456789_-+./:=@,%") == std::string::npos;
  if (plain) return word;
  std::string out = "'";
  for (char c : word) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

std::string shellWords(const std::vector<std::string>& words) {
  std::string out;
  for (const std::string& w : words) out += (out.empty() ? "" : " ") + shellWord(w);
  return out;
}

}  // namespace kestrane::judge
