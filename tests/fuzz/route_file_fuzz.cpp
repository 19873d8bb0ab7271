// SPDX-License-Identifier: GPL-3.0-or-later
// route.dat as a solver may leave it: its verdict line decides placement and the route listing,
// its lines the next hops that the packets follow.
#include "front_end_world.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::InitFrontEnd();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::DataFiles files = fuzz::SampleFiles();
  files.route = std::string(fuzz::AsText(data, size));
  AppState state;
  state.m_nNodeCount = fuzz::kSampleNodes;
  state.m_nLinkCount = fuzz::kSampleLinks;
  fuzz::RunFrontEnd(files, state);
  return 0;
}
