// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/app_context.h"

#include <cstdlib>
#include <new>
#include <type_traits>

#include "platform/framework/env.h"
#include "res/program_settings.h"

namespace {

static_assert(std::is_trivial_v<NodeRecord>, "a record of zero bytes is a record of zeros");

// The room comes from calloc, so it must go back through std::free, as FreeRoom does; delete[]
// would not match it.
NodeRecord* ZeroedRoom() {
  void* room = std::calloc(kNodeTableSize, sizeof(NodeRecord));
  if (!room) throw std::bad_alloc();
  return static_cast<NodeRecord*>(room);
}

}  // namespace

void AppContext::FreeRoom::operator()(NodeRecord* room) const { std::free(room); }

// The order of the members matters: nodeRoom_ is declared before g_nodes, so the room exists when
// the reference is bound to it.
AppContext::AppContext(platform::Env& environment)
    : env(environment),
      nodeRoom_(ZeroedRoom()),
      g_nodes(*reinterpret_cast<NodeRecord (*)[kNodeTableSize]>(nodeRoom_.get())) {
  env.SetChoices(res::kProgramChoices);
}
