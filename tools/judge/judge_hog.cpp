// SPDX-License-Identifier: GPL-3.0-or-later
// A solver that goes over its limits, for the judge's tests: it starts a child that records its
// process id in a file of PIDDIR and sleeps, then spins for ever ("spin") or asks for more memory
// than any limit allows ("allocate").
//   judge_hog MODE PIDDIR FILE
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  const pid_t child = ::fork();
  if (child == 0) {
    const std::string path = std::string(argv[2]) + "/" + std::to_string(::getpid());
    if (FILE* f = std::fopen(path.c_str(), "w")) std::fclose(f);
    ::sleep(600);
    return 0;
  }
  // Its child is on record before it goes over a limit.
  const std::string record = std::string(argv[2]) + "/" + std::to_string(child);
  for (int i = 0; i < 5000 && ::access(record.c_str(), F_OK) != 0; ++i) ::usleep(1000);
  if (std::strcmp(argv[1], "spin") == 0) {
    volatile unsigned long spins = 0;
    for (;;) spins = spins + 1UL;
  }
  std::vector<std::vector<char>> blocks;
  for (;;) blocks.emplace_back(std::size_t{1} << 30, 'x');
}
