// SPDX-License-Identifier: GPL-3.0-or-later
// A graph file picked as the data file: its scan gives the node and link counts, as the search
// setup takes them, and the whole front end then works on it.
#include "data/condition_line.h"
#include "data/data_file_scan.h"
#include "front_end_world.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::InitFrontEnd();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::DataFiles files = fuzz::SampleFiles();
  files.graph = std::string(fuzz::AsText(data, size));
  const data::DataFileScan scan = fuzz::ScanBytes(fuzz::AsText(data, size));
  AppState state;
  state.m_nNodeCount = scan.largestNode;
  state.m_nLinkCount = scan.lineCount;
  files.condition =
      data::FormatConditionLine(std::to_string(scan.largestNode), std::to_string(scan.lineCount), 1,
                                scan.RangeIndex() + 1, 2);
  fuzz::RunFrontEnd(files, state);
  return 0;
}
