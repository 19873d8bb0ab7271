// SPDX-License-Identifier: GPL-3.0-or-later
// Command routing. Each command target (view, document, frame, application) has a table from
// command id to handler and optional update handler; a command is offered to the targets of a
// route in order and the first table that names it handles it. Menus and accelerators only
// send ids.
#pragma once

#include <functional>
#include <initializer_list>
#include <span>
#include <vector>

namespace platform {

class Env;

// What an update handler may set for a menu item while its menu opens.
class CommandUI {
 public:
  explicit CommandUI(int id) : id_(id) {}
  int Id() const { return id_; }
  void Enable(bool on = true) { enabled_ = on; }
  void SetCheck(int check = 1) { checked_ = check != 0; }
  bool Enabled() const { return enabled_; }
  bool Checked() const { return checked_; }

 private:
  int id_;
  bool enabled_ = true;
  bool checked_ = false;
};

class CommandTarget {
 public:
  virtual ~CommandTarget();

  // True when this target's table names the command; then the handler has run.
  bool OnCommand(int id);
  // True when this target's table names the command (with or without an update handler).
  bool OnUpdateCommand(int id, CommandUI& ui);
  bool Handles(int id) const;

  // One row of a class's command table.
  template <class T>
  struct Entry {
    int id;
    void (T::*handler)();
    void (T::*update)(CommandUI&) = nullptr;
  };

 protected:
  // Builds the table from the class's entries; each class does this once, in its constructor.
  template <class T>
  void AddCommands(T* self, std::span<const Entry<T>> entries) {
    for (const Entry<T>& e : entries) {
      Command c{e.id, [self, h = e.handler] { (self->*h)(); }, {}};
      if (e.update) c.update = [self, u = e.update](CommandUI& ui) { (self->*u)(ui); };
      commands_.push_back(std::move(c));
    }
  }
  void AddCommand(int id, std::function<void()> handler,
                  std::function<void(CommandUI&)> update = {});

 private:
  struct Command {
    int id;
    std::function<void()> handler;
    std::function<void(CommandUI&)> update;
  };
  const Command* Find(int id) const;
  std::vector<Command> commands_;
};

// An ordered list of targets; the first that names a command gets it.
class CommandRoute {
 public:
  void SetTargets(std::initializer_list<CommandTarget*> targets) { targets_ = targets; }
  // Runs the command's handler; false when no target names it. A file that cannot be opened
  // inside a handler ends the command and is reported in `env`.
  bool Route(Env& env, int id) const;
  // Whether some target names the command.
  bool Handles(int id) const;
  // The item's state as the update handlers leave it: disabled when nobody handles it.
  CommandUI Update(int id) const;

 private:
  std::vector<CommandTarget*> targets_;
};

}  // namespace platform
