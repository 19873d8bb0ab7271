// SPDX-License-Identifier: GPL-3.0-or-later
// The one application context: the environment the program runs in, the application state and
// the shared tables that the view and the dialogs work on. main makes one for the run, in the
// window and in script mode alike, and a test makes a fresh one; whatever needs them is handed
// the context, so nothing reaches them through a global.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/app_state.h"
#include "data/node_link_record.h"
#include "data/node_record.h"

namespace platform {
class Env;
}

class AppContext {
 public:
  // The platform layer works in `env` (not owned), which is given the program's choices.
  explicit AppContext(platform::Env& environment);
  AppContext(const AppContext&) = delete;
  AppContext& operator=(const AppContext&) = delete;

  platform::Env& env;
  AppState app;

 private:
  struct FreeRoom {
    void operator()(NodeRecord* room) const;
  };
  // The node table's room (527 kB), zero as the system hands over pages it has not used: the
  // records of nodes that no network reaches are never touched, so they take no memory.
  std::unique_ptr<NodeRecord[], FreeRoom> nodeRoom_;

 public:
  // The node table of the view, all zero at first, and the two state words of its layout.
  NodeRecord (&g_nodes)[kNodeTableSize];
  int g_nLayoutState = 0;  // 0 nothing placed, 2 the route file reported an error, 3 placed
  int g_bBitmapLoaded = 0;
  // The link table that the node information dialog lists, kept from one opening to the next.
  data::NodeLinkTable g_nodeLinks{};
  // Options added after the arguments of every solving run's qos (--trace FILE while 探索を記録
  // is on); none by default.
  std::vector<std::string> solverOptions;
};
