// SPDX-License-Identifier: GPL-3.0-or-later
// What the front end's fuzz targets run in: an offscreen application made once, a private folder
// as the current directory, and one pass of the program over a set of data files as the user
// would drive it: placement, painting into the view's offscreen surface, sending and moving the
// packets in both route modes, the node information listings and the solve status dialog.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/app_state.h"
#include "data/data_file_scan.h"

namespace fuzz {

// The data files of one pass; a file left empty (nullopt) is absent from the folder.
struct DataFiles {
  std::optional<std::string> condition;
  std::optional<std::string> graph;
  std::optional<std::string> route;
  std::optional<std::string> path;
};

// A small well-formed problem that the targets put beside the one file they vary: ten nodes,
// fifteen links of the ＋ minimisation class, its routes and the branch to node 7.
DataFiles SampleFiles();
inline constexpr int kSampleNodes = 10;
inline constexpr int kSampleLinks = 15;

// Sets up the application and the folder, once per process (LLVMFuzzerInitialize).
void InitFrontEnd();

// Writes the files, installs `state` (its graph file name is set to graph.dat) and runs the
// pass with a new view and a recording environment, so each input starts from the same state.
// Aborts, so the fuzzer reports the input, when a placed node lies outside the layout area.
void RunFrontEnd(const DataFiles& files, AppState state);

// The scan of a data file of these bytes, read from the private folder as the setup reads it.
data::DataFileScan ScanBytes(std::string_view bytes);

// A data file picked in the search setup dialog (written as picked.dat) and run with Execute,
// the solver's start only recorded: the application state Execute leaves, with the condition
// line it wrote in `condition` (nullopt when it wrote none).
AppState ExecuteWithDataFile(std::string_view bytes, std::optional<std::string>* condition);

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz
