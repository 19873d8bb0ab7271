// SPDX-License-Identifier: GPL-3.0-or-later
#include "process_run.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sched.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstring>

namespace kestrane::judge {

namespace {

constexpr std::size_t kKeptOutput = 8192;

struct Pipe {
  int read = -1, write = -1;
  Pipe() {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) == 0) read = fds[0], write = fds[1];
  }
  ~Pipe() { closeBoth(); }
  void closeWrite() {
    if (write >= 0) ::close(write);
    write = -1;
  }
  void closeBoth() {
    closeWrite();
    if (read >= 0) ::close(read);
    read = -1;
  }
};

void writeErrno(int fd) {
  const int e = errno;
  [[maybe_unused]] const ssize_t n = ::write(fd, &e, sizeof e);
}

// What the child needs between its start and exec, worked out before it starts: it shares its
// parent's memory until exec, so it only makes system calls.
struct SolverStart {
  const char* program;
  char* const* argv;
  const char* folder;
  rlimit cpu, memory;
  bool limitMemory;
  int devNull, output, report;
};

// Not instrumented: the sanitizer would mark this frame's shadow on the borrowed stack and, as
// the child never returns, leave the marks behind on its parent's stack.
__attribute__((no_sanitize("address"))) int becomeSolver(void* argument) {
  const SolverStart& s = *static_cast<const SolverStart*>(argument);
  ::setpgid(0, 0);
  struct sigaction plain {};
  plain.sa_handler = SIG_DFL;
  ::sigaction(SIGPIPE, &plain, nullptr);
  const rlimit noCore{0, 0};
  ::setrlimit(RLIMIT_CORE, &noCore);
  ::setrlimit(RLIMIT_CPU, &s.cpu);
  if (s.limitMemory) ::setrlimit(RLIMIT_AS, &s.memory);
  if (::chdir(s.folder) != 0 || ::dup2(s.devNull, 0) < 0 || ::dup2(s.output, 1) < 0 ||
      ::dup2(s.output, 2) < 0) {
    writeErrno(s.report);
    ::_exit(127);
  }
  sigset_t none;
  sigemptyset(&none);
  ::sigprocmask(SIG_SETMASK, &none, nullptr);
  ::execv(s.program, s.argv);
  writeErrno(s.report);
  ::_exit(127);
}

// Starts the child as vfork does: no page table is copied and nothing is made copy-on-write.
// Every signal is blocked in this thread until the child has exec'd, so that no handler runs on
// the shared memory meanwhile. The child's stack is a buffer of this frame, which stays put
// because this thread waits until the child has exec'd or ended. The pid, or -1 with errno set.
pid_t spawnSolver(SolverStart& start) {
  alignas(64) std::array<char, 64 * 1024> stack;
  sigset_t all, before;
  sigfillset(&all);
  ::pthread_sigmask(SIG_SETMASK, &all, &before);
  const pid_t pid =
      ::clone(becomeSolver, stack.data() + stack.size(), CLONE_VM | CLONE_VFORK | SIGCHLD, &start);
  const int error = errno;
  ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
  errno = error;
  return pid;
}

void keepTail(std::string& kept, const char* data, std::size_t size) {
  kept.append(data, size);
  if (kept.size() > 2 * kKeptOutput) kept.erase(0, kept.size() - kKeptOutput);
}

// Reads what is there without waiting; false at the end of the pipe.
bool drain(int fd, std::string& kept) {
  char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n > 0) {
      keepTail(kept, buffer, static_cast<std::size_t>(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    return n < 0 && errno == EAGAIN;
  }
}

int openPidFd(pid_t pid) { return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0)); }

// Waits for the program to end or the time to run out, reading its output meanwhile. True when
// the time ran out.
bool waitOrTimeOut(pid_t pid, int output, double seconds, std::string& kept) {
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
  const int pidFd = openPidFd(pid);
  bool open = true;
  for (;;) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) break;
    pollfd fds[2] = {{output, POLLIN, 0}, {pidFd, POLLIN, 0}};
    // Without pidfds (kernels before 5.3) the program's end is looked for every 2 ms.
    const int wait = pidFd >= 0 ? static_cast<int>(std::min<long>(left.count() + 1, 60000)) : 2;
    const int n =
        ::poll(open ? fds : fds + 1, open ? (pidFd >= 0 ? 2 : 1) : (pidFd >= 0 ? 1 : 0), wait);
    if (n < 0 && errno != EINTR) break;
    if (open && (fds[0].revents & (POLLIN | POLLHUP | POLLERR))) open = drain(output, kept);
    siginfo_t info{};
    const bool ended = pidFd >= 0 ? (fds[1].revents & POLLIN) != 0
                                  : ::waitid(P_PID, static_cast<id_t>(pid), &info,
                                             WEXITED | WNOHANG | WNOWAIT) == 0 &&
                                        info.si_pid == pid;
    if (ended) {
      if (pidFd >= 0) ::close(pidFd);
      return false;
    }
  }
  if (pidFd >= 0) ::close(pidFd);
  return true;
}

// Starts the program in its group; the pid, or -1 with the reason in `error`.
pid_t startSolver(const std::string& program, const std::vector<std::string>& args,
                  const std::filesystem::path& folder, const RunLimits& limits,
                  ProcessGroups* groups, Pipe& output, std::string& error) {
  std::vector<std::string> words{program};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  const std::string where = folder.string();
  Pipe report;
  const int devNull = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  if (output.read < 0 || report.read < 0 || devNull < 0) {
    error = std::strerror(errno);
    if (devNull >= 0) ::close(devNull);
    return -1;
  }
  const auto cpu = static_cast<rlim_t>(std::ceil(limits.seconds)) + 1;
  SolverStart start{program.c_str(),
                    argv.data(),
                    where.c_str(),
                    {cpu, cpu + 1},
                    {limits.memoryBytes, limits.memoryBytes},
                    limits.memoryBytes > 0,
                    devNull,
                    output.write,
                    report.write};
  const pid_t pid = spawnSolver(start);
  ::close(devNull);
  output.closeWrite();
  report.closeWrite();
  if (pid < 0) {
    error = std::strerror(errno);
    return -1;
  }
  ::setpgid(pid, pid);  // also here, so that a kill cannot come before the child's own call
  if (groups && !groups->add(pid)) ::kill(-pid, SIGKILL);
  int code = 0;
  ssize_t got;
  while ((got = ::read(report.read, &code, sizeof code)) < 0 && errno == EINTR) {
  }
  ::fcntl(output.read, F_SETFL, O_NONBLOCK);
  if (got != static_cast<ssize_t>(sizeof code)) return pid;
  ::waitpid(pid, nullptr, 0);  // exec failed: the child reported why
  if (groups) groups->remove(pid);
  error = std::strerror(code);
  return -1;
}

}  // namespace

bool ProcessGroups::add(pid_t group) {
  std::lock_guard lock(m_mutex);
  if (m_ending) return false;
  m_groups.insert(group);
  return true;
}

void ProcessGroups::remove(pid_t group) {
  std::lock_guard lock(m_mutex);
  m_groups.erase(group);
}

void ProcessGroups::endAll() {
  std::lock_guard lock(m_mutex);
  m_ending = true;
  for (pid_t group : m_groups) ::kill(-group, SIGKILL);
}

bool ProcessGroups::ending() const {
  std::lock_guard lock(m_mutex);
  return m_ending;
}

RunResult runProgram(const std::string& program, const std::vector<std::string>& args,
                     const std::filesystem::path& folder, const RunLimits& limits,
                     ProcessGroups* groups, const std::function<void(pid_t)>& started) {
  RunResult result;
  Pipe output;
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = startSolver(program, args, folder, limits, groups, output, result.startError);
  if (pid < 0) return result;
  result.started = true;
  if (started) started(pid);
  result.timedOut = waitOrTimeOut(pid, output.read, limits.seconds, result.output);
  // The group outlives a leader that has ended but is not yet waited for, so this kills exactly
  // what the program left behind.
  ::kill(-pid, SIGKILL);
  int status = 0;
  rusage usage{};
  while (::wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
  }
  if (groups) groups->remove(pid);
  result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  drain(output.read, result.output);
  if (result.output.size() > kKeptOutput)
    result.output.erase(0, result.output.size() - kKeptOutput);
  result.peakKb = usage.ru_maxrss;
  result.exited = WIFEXITED(status);
  result.exitStatus = result.exited ? WEXITSTATUS(status) : 0;
  result.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  if (result.signal == SIGXCPU) result.timedOut = true;
  return result;
}

bool saysOutOfMemory(const std::string& output) {
  std::string lower(output);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const char* words : {"bad_alloc", "cannot allocate memory", "out of memory", "memoryerror",
                            "memory exhausted", "failed to allocate", "allocation failed"})
    if (lower.find(words) != std::string::npos) return true;
  return false;
}

}  // namespace kestrane::judge
