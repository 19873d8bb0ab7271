// SPDX-License-Identifier: GPL-3.0-or-later
// condition.dat, the problem handed to the solver: one 15-character line
// "NNNN LLLL o r j" (node count, link count, operator, range and objective codes), written
// without a line end; its writer and the reader of its fields.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "formats/layout.h"
#include "formats/text_file.h"
#include "formats/whole_file.h"

namespace data {

using formats::kConditionFile;

// "0000" + text, of which the right-most four characters: "10" gives "0010", a text of more
// than four characters keeps its last four.
std::string PadCount(std::string_view text);

// Padded node count, blank, padded link count, blank, then the three codes as decimal digits
// separated by blanks.
std::string FormatConditionLine(std::string_view nodeCountText, std::string_view linkCountText,
                                int operatorCode, int rangeCode, int objectiveCode);

// The fields of a condition line, as texts and as atoi of those texts. The two-character code
// fields include the blank in front of the digit (" 4").
struct ConditionFields {
  std::string nodeCountText;  // (0, 4)
  std::string linkCountText;  // (5, 4)
  std::string operatorText;   // (9, 2)
  std::string rangeText;      // (11, 2)
  std::string objectiveText;  // (13, 2)
  int nodeCount = 0;
  int linkCount = 0;
  int operatorCode = 0;
  int rangeCode = 0;
  int objectiveCode = 0;
};

ConditionFields ParseConditionLine(std::string_view line);

// Reads the opened file to its end; the fields of the last line read count. An empty file
// gives empty texts and zeros.
ConditionFields ReadConditionFile(formats::TextFile& file);

// Replaces `fileName` with a file holding `line` as its only content, through a temporary file
// renamed over it. False when it cannot be written; the old file is then left as it was, so a
// full disk never leaves a short condition.dat behind. `failure`, when given, gets why.
bool WriteConditionFile(const std::string& fileName, std::string_view line,
                        std::optional<formats::WriteFailure>* failure = nullptr);

}  // namespace data
