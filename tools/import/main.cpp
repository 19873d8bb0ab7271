// SPDX-License-Identifier: GPL-3.0-or-later
// Entry point of kestrane-import: paths are taken from the current directory.
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "import_program.h"

int main(int argc, char** argv) {
  kestrane::import::ImportEnvironment env;
  env.systemSeed = [] {
    std::random_device device;
    return (std::uint64_t{device()} << 32) ^ device();
  };
  return kestrane::import::RunImport({argv + 1, argv + argc}, env, std::cout, std::cerr);
}
