#include "data/condition_line.h"

#include "data/fixed_columns.h"
#include "data/line_source.h"

namespace data {

std::string PadCount(std::string_view text) {
  std::string padded = "0000";
  padded += text;
  return padded.substr(padded.size() - 4);
}

std::string FormatConditionLine(std::string_view nodeCountText, std::string_view linkCountText,
                                int operatorCode, int rangeCode, int objectiveCode) {
  return PadCount(nodeCountText) + ' ' + PadCount(linkCountText) + ' ' +
         std::to_string(operatorCode) + ' ' + std::to_string(rangeCode) + ' ' +
         std::to_string(objectiveCode);
}

ConditionFields ParseConditionLine(std::string_view line) {
  ConditionFields f;
  f.nodeCountText = Mid(line, 0, 4);
  f.linkCountText = Mid(line, 5, 4);
  f.operatorText = Mid(line, 9, 2);
  f.rangeText = Mid(line, 11, 2);
  f.objectiveText = Mid(line, 13, 2);
  f.nodeCount = AtoI(f.nodeCountText);
  f.linkCount = AtoI(f.linkCountText);
  f.operatorCode = AtoI(f.operatorText);
  f.rangeCode = AtoI(f.rangeText);
  f.objectiveCode = AtoI(f.objectiveText);
  return f;
}

ConditionFields ReadConditionFile(platform::TextFile& file) {
  ConditionFields last;
  ForEachLine(file, [&](const std::string& line, int) { last = ParseConditionLine(line); });
  return last;
}

bool WriteConditionFile(const std::string& fileName, std::string_view line) {
  platform::TextFile file;
  if (!file.Open(fileName, platform::TextFile::Mode::CreateWrite)) return false;
  const bool written = file.WriteString(line);
  const bool closed = file.Close();
  return written && closed;
}

}  // namespace data
