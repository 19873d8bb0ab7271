// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/condition_line.h"

#include <stdexcept>

#include "data/line_source.h"
#include "formats/fixed_columns.h"
#include "formats/whole_file.h"

namespace data {

// The four zeros in front make the string at least four characters long, so the subtraction cannot
// wrap even for an empty text. "12345" becomes "000012345", nine characters, and the cut from
// position 5 leaves "2345".
std::string PadCount(std::string_view text) {
  std::string padded = "0000";
  padded += text;
  return padded.substr(padded.size() - 4);
}

std::string FormatConditionLine(std::string_view nodeCountText, std::string_view linkCountText,
                                int operatorCode, int rangeCode, int objectiveCode) {
  // The counts are cut to width but the codes are not: a code of two digits would lengthen the
  // line and shift the columns that ParseConditionLine cuts.
  return PadCount(nodeCountText) + ' ' + PadCount(linkCountText) + ' ' +
         std::to_string(operatorCode) + ' ' + std::to_string(rangeCode) + ' ' +
         std::to_string(objectiveCode);
}

ConditionFields ParseConditionLine(std::string_view line) {
  ConditionFields f;
  auto text = [line](formats::Column c) { return std::string(formats::Field(line, c)); };
  f.nodeCountText = text(formats::kConditionNodeCount);
  f.linkCountText = text(formats::kConditionLinkCount);
  f.operatorText = text(formats::kConditionOperator);
  f.rangeText = text(formats::kConditionRange);
  f.objectiveText = text(formats::kConditionObjective);
  f.nodeCount = formats::AtoI(f.nodeCountText);
  f.linkCount = formats::AtoI(f.linkCountText);
  f.operatorCode = formats::AtoI(f.operatorText);
  f.rangeCode = formats::AtoI(f.rangeText);
  f.objectiveCode = formats::AtoI(f.objectiveText);
  return f;
}

ConditionFields ReadConditionFile(formats::TextFile& file) {
  ConditionFields last;
  // Each line replaces the whole result, so an empty line at the end wipes the fields of the line
  // before it.
  ForEachLine(file, [&](const std::string& line, int) { last = ParseConditionLine(line); });
  return last;
}

bool WriteConditionFile(const std::string& fileName, std::string_view line,
                        std::optional<formats::WriteFailure>* failure) {
  try {
    formats::WriteFileAtomically(fileName, line);
    return true;
  } catch (const formats::WriteFailure& e) {
    // Set only on this path: after a success `failure` keeps whatever it held, so the return value
    // decides. An exception of another type passes through to the caller.
    if (failure) failure->emplace(e);
    return false;
  }
}

}  // namespace data
