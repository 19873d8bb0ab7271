// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/data_file_scan.h"

#include <climits>
#include <string>

#include "data/line_source.h"
#include "formats/fixed_columns.h"

namespace data {

ScanLine ParseScanLine(std::string_view line) {
  ScanLine scan;
  // Columns 4 and 5 belong to no field. The value's length is that of the whole line, more than
  // can follow column 14, so the value runs to the line's end.
  scan.nodeA = formats::FieldInt(line, 0, 4);
  scan.value = formats::FieldDouble(line, 14, formats::LineLength(line));
  scan.nodeB = formats::FieldInt(line, 6, 8);
  return scan;
}

int RangeIndexFromMarks(bool belowOne, bool oneOrMore) {
  if (belowOne && !oneOrMore) return 0;
  if (!belowOne && oneOrMore) return 1;
  return 2;
}

void DataFileScan::Add(const ScanLine& line) {
  if (line.nodeA > largestNode) largestNode = line.nodeA;
  // A blank line reads as 0 and so counts as below one: a single one turns range index 1 into 2.
  if (line.value < 1.0) {
    belowOne = true;
  } else {
    oneOrMore = true;
  }
  if (line.nodeB > largestNode) largestNode = line.nodeB;
  // The count stays at INT_MAX, since a signed overflow would be undefined.
  if (lineCount < INT_MAX) ++lineCount;
}

DataFileScan ScanDataFile(formats::TextFile& file) {
  DataFileScan scan;
  ForEachLine(file, [&](const std::string& line, int) { scan.Add(ParseScanLine(line)); });
  return scan;
}

}  // namespace data
