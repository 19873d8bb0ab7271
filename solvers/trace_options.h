// SPDX-License-Identifier: GPL-3.0-or-later
// The trace options of qos and search: `--trace FILE` writes the trace of the run to FILE (the
// format is in solvers/README.md); `qos --check-trace TRACE [GRAPHFILE]` checks one.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kestrane::solver {

inline constexpr const char* kTraceOption = "--trace";
inline constexpr const char* kCheckTraceOption = "--check-trace";

struct TraceRequest {
  std::optional<std::filesystem::path> path;
  std::string fault;  // what is wrong with the option, empty when nothing is
};

// Takes `--trace FILE` (anywhere among the arguments) out of args.
TraceRequest takeTraceOption(std::vector<std::string>& args);

// The trace must not take the place of a file the run reads or writes as its own (route.dat,
// graph.dat, the graph file named, ...): throws std::runtime_error in words when it would, before
// anything is touched.
void refuseTraceOverOwnFile(const std::filesystem::path& directory,
                            const std::filesystem::path& trace,
                            const std::vector<std::string>& ownFiles);

// Before a run: the trace of an earlier one is removed, so that a failure cannot leave it to be
// taken for this run's. Throws std::runtime_error in words when the name is not that of a
// regular file (a folder, a device, a link) or the earlier file cannot be removed.
void prepareTraceFile(const std::filesystem::path& path);

}  // namespace kestrane::solver
