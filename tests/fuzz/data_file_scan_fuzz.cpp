// SPDX-License-Identifier: GPL-3.0-or-later
// A data file picked in the search setup dialog: the scan that turns it into the problem's
// counts and range, Execute writing condition.dat, and the front end on what Execute left.
#include "front_end_world.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::InitFrontEnd();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::DataFiles files = fuzz::SampleFiles();
  const AppState state = fuzz::ExecuteWithDataFile(fuzz::AsText(data, size), &files.condition);
  files.graph = std::string(fuzz::AsText(data, size));
  fuzz::RunFrontEnd(files, state);
  return 0;
}
