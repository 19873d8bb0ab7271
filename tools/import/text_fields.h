// SPDX-License-Identifier: GPL-3.0-or-later
// Small pieces of text handling the readers share: UTF-8 checking, strict numbers, and a field
// quoted for a message.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kestrane::import {

bool IsValidUtf8(std::string_view text);

// The length of the valid UTF-8 sequence that `text` starts with, 0 when it starts with none.
std::size_t Utf8SequenceLength(std::string_view text);

// The number that the whole of `text` (blanks around it aside) spells, NaN and infinities
// included so that a caller can name them; nothing when it spells none.
std::optional<double> ParseNumber(std::string_view text);

std::string_view TrimBlanks(std::string_view text);

// `text` in double quotes for a message: its first 40 characters, bytes that are not printable
// ASCII written as \xNN, so a hostile field neither floods nor garbles the terminal.
std::string Quoted(std::string_view text);

// `text` with ASCII letters in lower case, for matching attribute names.
std::string Lowercase(std::string_view text);

}  // namespace kestrane::import
