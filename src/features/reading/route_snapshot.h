// SPDX-License-Identifier: GPL-3.0-or-later
// The network and its routes as the view shows them: the graph as the last placement read it
// and the routes as that placement (or the 送信 after it) found them. Everything that explains
// the picture reads this one snapshot, never the files again, so a new run's files are never
// mixed with the old picture; when route.dat, path.dat or the graph file change after it, the
// snapshot is stale until the next placement.
#pragma once

#include <QString>
#include <string>

#include "features/reading/route_tree.h"

namespace features {

class RouteSnapshot {
 public:
  // At a placement, in the current directory: the stamps of the three files and the routes of
  // the mode in force.
  void Take(const std::string& graphFile, bool targetMode);
  // At 送信: the routes of the mode in force, read again, unless the graph file changed since
  // the placement (then the picture's network is not the files' and the snapshot stays stale).
  void TakeRoutes(bool targetMode);
  void Clear() { *this = RouteSnapshot(); }

  bool Taken() const { return taken_; }
  const RouteTree& Routes() const { return routes_; }
  // Whether one of the files changed since the snapshot was taken.
  bool Stale() const;

 private:
  struct Stamps {
    QString graph, route, path;
    bool operator==(const Stamps&) const = default;
  };
  Stamps Current() const;

  bool taken_ = false;
  std::string graphFile_;
  Stamps stamps_;
  RouteTree routes_;
};

}  // namespace features
