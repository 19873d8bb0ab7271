// SPDX-License-Identifier: GPL-3.0-or-later
// condition.dat: the counts it records become the problem's counts, as the search setup sets
// them beside the file, and its codes drive the graph listing and the solve status dialog.
#include "data/condition_line.h"
#include "front_end_world.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::InitFrontEnd();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::DataFiles files = fuzz::SampleFiles();
  files.condition = std::string(fuzz::AsText(data, size));
  const data::ConditionFields fields = data::ParseConditionLine(*files.condition);
  AppState state;
  state.m_nNodeCount = fields.nodeCount;
  state.m_nLinkCount = fields.linkCount;
  fuzz::RunFrontEnd(files, state);
  return 0;
}
