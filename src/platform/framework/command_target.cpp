// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/framework/command_target.h"

#include "platform/framework/message_box.h"

namespace platform {

CommandTarget::~CommandTarget() = default;

void CommandTarget::AddCommand(int id, std::function<void()> handler,
                               std::function<void(CommandUI&)> update) {
  commands_.push_back({id, std::move(handler), std::move(update)});
}

const CommandTarget::Command* CommandTarget::Find(int id) const {
  // If an id was added twice, the earlier row wins.
  for (const Command& c : commands_)
    if (c.id == id) return &c;
  return nullptr;
}

bool CommandTarget::Handles(int id) const { return Find(id) != nullptr; }

bool CommandTarget::OnCommand(int id) {
  const Command* c = Find(id);
  if (!c) return false;
  // `c` points into the table, so a handler must not add commands to its own target while it runs.
  // A row with an empty handler still counts as handled.
  if (c->handler) c->handler();
  return true;
}

bool CommandTarget::OnUpdateCommand(int id, CommandUI& ui) {
  const Command* c = Find(id);
  if (!c) return false;
  if (c->update) c->update(ui);
  return true;
}

bool CommandRoute::Route(Env& env, int id) const {
  for (CommandTarget* t : targets_) {
    // Null targets are skipped, so a route may hold a place for an absent one.
    if (!t || !t->Handles(id)) continue;
    // The result says that a target named the command, even when its handler was cut short by an
    // exception.
    RunHandler(env, [&] { t->OnCommand(id); });
    return true;
  }
  return false;
}

bool CommandRoute::Handles(int id) const {
  for (CommandTarget* t : targets_)
    if (t && t->Handles(id)) return true;
  return false;
}

CommandUI CommandRoute::Update(int id) const {
  CommandUI ui(id);
  for (CommandTarget* t : targets_)
    if (t && t->OnUpdateCommand(id, ui)) return ui;
  // An id without an owner is greyed; one whose row has no update handler returned above, still
  // enabled.
  ui.Enable(false);
  return ui;
}

}  // namespace platform
