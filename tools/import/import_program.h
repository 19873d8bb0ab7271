// SPDX-License-Identifier: GPL-3.0-or-later
// The program kestrane-import: options, the import of one file and its two outputs, written
// whole or not at all, and what it says on standard error.
//   kestrane-import IN [--output OUT.dat] [--format graphml|gml|dimacs|csv]
//                      [--value ATTR | --value distance | --values RANGE [--seed S]] [--source ID]
// Exit status 0 when the files are written, 1 when the file holds no usable network, 2 for a
// usage or read error; nothing is written unless the status is 0.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "input_format.h"
#include "link_values.h"

namespace kestrane::import {

struct ImportOptions {
  std::filesystem::path input;
  std::optional<std::filesystem::path> output;
  std::optional<InputFormat> format;
  std::optional<std::string> valueAttribute;  // --value ATTR, or "distance"
  std::optional<solver::Range> valueRange;    // --values RANGE
  std::optional<std::uint64_t> seed;
  std::optional<std::string> source;
  bool help = false;
  bool version = false;
};

// The options of `args` (the program's arguments without its name); a usage error throws
// ImportError (unreadable) saying what is wrong.
ImportOptions ParseImportOptions(const std::vector<std::string>& args);

struct ImportEnvironment {
  std::filesystem::path workingDirectory = ".";
  std::function<std::uint64_t()> systemSeed;  // a seed when --values comes without --seed
};

// The graph file for `options` (IN's base name with .dat in the working folder, or --output),
// and the nodes file beside it (NAME.nodes.json for NAME.dat).
std::filesystem::path GraphPath(const ImportOptions& options, const ImportEnvironment& env);
std::filesystem::path NodesPath(const std::filesystem::path& graphPath);

int RunImport(const std::vector<std::string>& args, const ImportEnvironment& env, std::ostream& out,
              std::ostream& err);

}  // namespace kestrane::import
