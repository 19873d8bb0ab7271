// SPDX-License-Identifier: GPL-3.0-or-later
#include "solvers/trace_options.h"

#include <stdexcept>
#include <system_error>

#include "formats/whole_file.h"
#include "solvers/input_error.h"
#include "solvers/text_file.h"

namespace kestrane::solver {

// Each occurrence is removed even when it is at fault, and the first fault found is kept. "--trace
// a --trace b" leaves neither pair in args, with path a and the fault "given twice".
TraceRequest takeTraceOption(std::vector<std::string>& args) {
  TraceRequest request;
  for (std::size_t i = 0; i < args.size();) {
    if (args[i] != kTraceOption) {
      ++i;
      continue;
    }
    // An empty name counts as none, and then only the option itself is erased. The index stays put
    // after an erase, since the next argument has moved into its place.
    const bool named = i + 1 < args.size() && !args[i + 1].empty();
    if (!named && request.fault.empty())
      request.fault = std::string(kTraceOption) + " needs the name of the trace file after it";
    else if (request.path && request.fault.empty())
      request.fault = std::string(kTraceOption) + " is given twice";
    else if (named && !request.path)
      request.path = args[i + 1];
    args.erase(args.begin() + static_cast<std::ptrdiff_t>(i),
               args.begin() + static_cast<std::ptrdiff_t>(i + (named ? 2 : 1)));
  }
  return request;
}

void refuseTraceOverOwnFile(const std::filesystem::path& directory,
                            const std::filesystem::path& trace,
                            const std::vector<std::string>& ownFiles) {
  // An absolute trace path replaces the directory when joined, so both forms are compared as the
  // files they really name.
  for (const std::string& own : ownFiles)
    if (sameFile(directory / trace, directory / own))
      throw std::runtime_error(quotedField(trace.string()) + " is " + quotedField(own) +
                               ", which the run reads or writes, so it cannot hold the trace; "
                               "nothing was changed");
}

void prepareTraceFile(const std::filesystem::path& path) {
  std::error_code error;
  // symlink_status looks at a link itself, not its target, so a link is refused here, before
  // either removal below can touch anything.
  const auto status = std::filesystem::symlink_status(path, error);
  if (!error && status.type() != std::filesystem::file_type::not_found &&
      status.type() != std::filesystem::file_type::regular)
    throw std::runtime_error(path.filename().string() +
                             ": cannot hold the trace (not a regular file)");
  formats::RemoveStaleTemporaries(path);
  removeFile(path);
}

}  // namespace kestrane::solver
