// SPDX-License-Identifier: GPL-3.0-or-later
// path.dat, the branch to one target: the next hops of the target mode's packets and listing.
#include "front_end_world.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::InitFrontEnd();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::DataFiles files = fuzz::SampleFiles();
  files.path = std::string(fuzz::AsText(data, size));
  AppState state;
  state.m_nNodeCount = fuzz::kSampleNodes;
  state.m_nLinkCount = fuzz::kSampleLinks;
  fuzz::RunFrontEnd(files, state);
  return 0;
}
