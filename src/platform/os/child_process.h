// SPDX-License-Identifier: GPL-3.0-or-later
// The programs this one starts, as its own children: started with an argument list (never a
// shell) in the current directory, with the system's bytes for every path, and reaped without
// waiting, so the program learns how each ended.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace platform {

// How a child ended: its exit status, or the signal that ended it.
struct ChildExit {
  int exitCode = -1;  // -1 when a signal ended it
  int signal = 0;     // 0 when it exited
  bool Succeeded() const { return signal == 0 && exitCode == 0; }
};

// Starts `program` (a path) with `args` in the current directory, standard input from
// /dev/null and, when `errorFile` is not empty, standard error into that file. The child has
// this program's environment with the "NAME=value" entries of `environment` added, each in
// place of a variable of the same name. The child leads a process group of its own (its id is
// the group's), so that ending it ends whatever it started too, and a Ctrl+C meant for this
// program is not its business. Returns the child's id, or std::nullopt with the reason in
// `error`.
std::optional<pid_t> SpawnChild(const std::string& program, const std::vector<std::string>& args,
                                const std::string& errorFile, std::string* error,
                                const std::vector<std::string>& environment = {});

// The environment `base` (a null-terminated list) with the entries of `added` in place of those
// of the same name.
std::vector<std::string> ChildEnvironment(char** base, const std::vector<std::string>& added);

// How the child ended, if it has; never waits. A child that is not ours reads as ended by an
// unknown cause (exitCode -1, signal 0).
std::optional<ChildExit> ReapChild(pid_t pid);

// Sends `signal` to every process of the child's group; never waits. SIGTERM asks them to stop,
// SIGKILL forces them.
void SignalChildGroup(pid_t pid, int signal);

// Whether any process of the child's group is still there (the child itself, until it is
// reaped, included).
bool ChildGroupAlive(pid_t pid);

}  // namespace platform
