// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/os/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>

// Starts programs with posix_spawn and follows them by process id without waiting for them to end.
// SpawnChild puts together the arguments, redirections, signal setup and environment, and makes
// the child lead a group numbered by its own id. SignalChildGroup and ChildGroupAlive rely on that
// number, while ReapChild collects the child's own status, which the system hands out once.
extern char** environ;

namespace platform {
namespace {

ChildExit FromStatus(int status) {
  ChildExit e;
  if (WIFEXITED(status)) e.exitCode = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) e.signal = WTERMSIG(status);
  return e;
}

std::string_view NameOf(std::string_view entry) { return entry.substr(0, entry.find('=')); }

}  // namespace

// Entries whose name is replaced are left out and the added ones go last: A=1, B=2 with A=3 added
// gives B=2, A=3. A null `base` counts as empty.
std::vector<std::string> ChildEnvironment(char** base, const std::vector<std::string>& added) {
  std::vector<std::string> env;
  for (char** e = base; e && *e; ++e) {
    const std::string_view name = NameOf(*e);
    bool replaced = false;
    for (const std::string& a : added) replaced = replaced || NameOf(a) == name;
    if (!replaced) env.emplace_back(*e);
  }
  env.insert(env.end(), added.begin(), added.end());
  return env;
}

std::optional<pid_t> SpawnChild(const std::string& program, const std::vector<std::string>& args,
                                const std::string& errorFile, std::string* error,
                                const std::vector<std::string>& environment) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  if (!errorFile.empty())
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // The child gets default signal handling whatever this program has set up.
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t none, all;
  sigemptyset(&none);
  sigfillset(&all);
  // A blocked or ignored signal stays so across exec, so without these two resets the child could
  // be deaf to SIGTERM.
  posix_spawnattr_setsigmask(&attr, &none);
  posix_spawnattr_setsigdefault(&attr, &all);
  posix_spawnattr_setpgroup(&attr, 0);
  posix_spawnattr_setflags(&attr,
                           POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);
  std::vector<std::string> envText;
  std::vector<char*> envp;
  if (!environment.empty()) {
    envText = ChildEnvironment(environ, environment);
    // These pointers reach into envText's strings, so envText must be complete before this loop
    // and outlive the spawn call.
    for (std::string& e : envText) envp.push_back(e.data());
    envp.push_back(nullptr);
  }
  pid_t pid = 0;
  const int rc = posix_spawn(&pid, program.c_str(), &actions, &attr, argv.data(),
                             environment.empty() ? environ : envp.data());
  posix_spawnattr_destroy(&attr);
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawn returns the error number itself rather than leaving it in errno.
  if (rc != 0) {
    *error = std::strerror(rc);
    return std::nullopt;
  }
  return pid;
}

std::optional<ChildExit> ReapChild(pid_t pid) {
  int status = 0;
  pid_t got;
  do {
    got = ::waitpid(pid, &status, WNOHANG);
  } while (got < 0 && errno == EINTR);
  if (got == 0) return std::nullopt;
  if (got < 0) return ChildExit{};  // not (or no longer) our child
  return FromStatus(status);
}

void SignalChildGroup(pid_t pid, int signal) {
  // An id of 0 would make kill signal this program's own group.
  if (pid > 0) ::kill(-pid, signal);
}

// Signal 0 delivers nothing and only tests for the group; EPERM means it has processes, but none
// we may signal.
bool ChildGroupAlive(pid_t pid) { return pid > 0 && (::kill(-pid, 0) == 0 || errno == EPERM); }

}  // namespace platform
