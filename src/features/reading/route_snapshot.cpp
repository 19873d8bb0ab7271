// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/reading/route_snapshot.h"

#include "data/condition_line.h"
#include "data/route_file.h"
#include "formats/text_file.h"
#include "platform/os/files.h"

namespace features {

namespace {

// Reads the route file of the mode into a RouteTree and ties it to stamps of the graph, route and
// path files. Take stores both, TakeRoutes renews them after a placement, and Stale compares the
// stored stamps with the current ones. The condition file supplies the value of node 1's own path,
// or none when it cannot be opened.
std::optional<double> ProblemIdentity() {
  formats::TextFile file;
  if (!file.Open(data::kConditionFile, formats::TextFile::Mode::Read)) return std::nullopt;
  return IdentityOf(data::ReadConditionFile(file).operatorCode);
}

RouteTree ReadRoutes(bool targetMode) {
  formats::TextFile file;
  if (!file.Open(targetMode ? data::kPathFile : data::kRouteFile, formats::TextFile::Mode::Read))
    return {};
  return BuildRouteTree(data::ReadRouteLines(file, false), ProblemIdentity());
}

}  // namespace

RouteSnapshot::Stamps RouteSnapshot::Current() const {
  return {platform::FileStamp(QString::fromStdString(graphFile_)),
          platform::FileStamp(data::kRouteFile), platform::FileStamp(data::kPathFile)};
}

void RouteSnapshot::Take(const std::string& graphFile, bool targetMode) {
  graphFile_ = graphFile;
  // Stamped before the routes are read, so a file rewritten in between shows as stale instead of
  // passing for the one read.
  stamps_ = Current();
  routes_ = ReadRoutes(targetMode);
  taken_ = true;
}

void RouteSnapshot::TakeRoutes(bool targetMode) {
  if (!taken_) return;
  const Stamps now = Current();
  if (now.graph != stamps_.graph) return;
  stamps_ = now;
  routes_ = ReadRoutes(targetMode);
}

bool RouteSnapshot::Stale() const { return taken_ && Current() != stamps_; }

}  // namespace features
