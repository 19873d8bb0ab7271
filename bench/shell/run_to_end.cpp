// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a program to its end and prints the milliseconds from its start to its exit and its
// peak resident memory (kB, the kernel's high-water mark of the child alone: this probe is a
// small process, so the pages the child starts with before exec are far fewer than it ends
// with). Fails when the program fails. Usage: run_to_end PROGRAM [ARGS...]
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 2) return std::fprintf(stderr, "usage: run_to_end PROGRAM [ARGS...]\n"), 2;
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid < 0) return std::perror("run_to_end: fork"), 2;
  if (pid == 0) {
    const int null = open("/dev/null", O_RDWR);
    if (null >= 0) dup2(null, 1), dup2(null, 2);
    execv(argv[1], argv + 1);
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) return std::perror("run_to_end: wait4"), 2;
  const double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return std::fprintf(stderr, "run_to_end: %s failed (status %d)\n", argv[1], status), 1;
  std::printf("%.1f %ld\n", ms, usage.ru_maxrss);
  return 0;
}
