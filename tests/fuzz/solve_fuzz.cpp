// SPDX-License-Identifier: GPL-3.0-or-later
// The whole solve as the front end starts it: condition.dat and a graph file in a folder, qos on
// them, and route.dat read back and judged by the exact route checker: a refused input must
// give "node & path error" (with exit status 2), anything else a tree or a verdict that holds.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "solver_input.h"
#include "solvers/qos_program.h"
#include "solvers/route_check.h"
#include "solvers/route_file.h"

namespace {

std::filesystem::path g_dir;

void Write(const std::filesystem::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string Read(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

[[noreturn]] void Fail(const std::string& what, const std::string& route) {
  std::fprintf(stderr, "whole solve: %s\nroute.dat:\n%.2000s\n", what.c_str(), route.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  char name[] = "/tmp/kestrane_solve_fuzz_XXXXXX";
  g_dir = mkdtemp(name);
  std::atexit([] {
    std::error_code ignored;
    std::filesystem::remove_all(g_dir, ignored);
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kestrane::solver;
  const fuzz::SolverInput input = fuzz::SplitSolverInput(data, size);
  Write(g_dir / "condition.dat", input.condition);
  Write(g_dir / "g.dat", input.graph);
  std::filesystem::remove(g_dir / "route.dat");
  QosEnvironment env;
  env.directory = g_dir;
  env.systemSeed = [] { return std::uint64_t{1}; };
  std::ostringstream err;
  const int status = runQos({"g.dat"}, env, err);
  const std::string route = Read(g_dir / "route.dat");

  // The answer, a refusal included, as the exact route checker judges it.
  const RouteCheck check = checkRoutes({input.condition, input.graph, "g.dat", route});
  if (!check.correct) Fail(check.summary, route);
  const bool refused = route == formatErrorRoute();
  if (refused != (status == 2))
    Fail("exit status " + std::to_string(status) + " beside route.dat", route);
  return 0;
}
