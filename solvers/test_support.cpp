// SPDX-License-Identifier: GPL-3.0-or-later
#include "solvers/test_support.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <gtest/gtest.h>

#include "formats/fixed_columns.h"
#include "solvers/graph_file.h"
#include "solvers/network_generator.h"
#include "solvers/route_file.h"

namespace kestrane::solver::test {

// Gives solver tests real folders, files and processes to work on. Graph text is written through
// formats::AppendLinkLine, and routeLines uses the same function to check what it has taken apart.
// forEachSeededSmallGraph makes a new RandomSource for each case and draws sizes and both graphs
// from it in a fixed order, so a case repeats from its class and seed alone. runProgram forks a
// child that reports back through two capture files and its exit status.
ScratchDir::ScratchDir() {
  std::string pattern =
      (std::filesystem::temp_directory_path() / "kestrane-solver-XXXXXX").string();
  // mkdtemp replaces the X's in place, so the pattern has to be a writable string, and it holds
  // the real folder name afterwards.
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot create a scratch directory");
  m_path = pattern;
}

ScratchDir::~ScratchDir() {
  std::error_code ignored;
  // The overload with an error code does not throw for a failed removal; an exception leaving a
  // destructor would end the test program.
  std::filesystem::remove_all(m_path, ignored);
}

void ScratchDir::write(const std::string& name, const std::string& content) const {
  std::ofstream(m_path / name, std::ios::binary) << content;
}

WatchedFifo::WatchedFifo(std::filesystem::path path) : m_path(std::move(path)) {
  if (::mkfifo(m_path.c_str(), 0600) != 0) throw std::runtime_error("cannot make a FIFO");
  // Started last: a throw from mkfifo above then leaves no running thread behind.
  m_watch = std::thread([this] {
    // A hundred sleeps of 10 ms make up the second; sleeping in short pieces lets the destructor's
    // join return soon after m_done is set.
    for (int i = 0; i < 100 && !m_done; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (m_done) return;
    // Opens only when a reader is there (else ENXIO), which then reads the end of the file.
    const int fd = ::open(m_path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) ::close(fd);
  });
}

WatchedFifo::~WatchedFifo() {
  // Set before the join, which would otherwise wait out the rest of the second. The join is
  // required, since destroying a joinable std::thread terminates the program.
  m_done = true;
  m_watch.join();
}

std::string ScratchDir::read(const std::string& name) const {
  std::ifstream in(m_path / name, std::ios::binary);
  if (!in) return "<missing>";
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> ScratchDir::fileNames() const {
  std::vector<std::string> names;
  // The iteration order is unspecified, so a test that compares the whole list must sort it first.
  for (const auto& entry : std::filesystem::directory_iterator(m_path))
    names.push_back(entry.path().filename().string());
  return names;
}

std::string graphText(const std::vector<GraphRow>& rows) {
  std::string text;
  for (const GraphRow& r : rows) formats::AppendLinkLine(text, r.a, r.b, r.value);
  return text;
}

std::string handMadeGraph(RandomSource& random, int n, Range range, bool additive) {
  std::vector<GraphRow> rows;
  std::vector<std::string> values;
  const int pairs = n * (n - 1) / 2;
  // For n = 5 the bounds are 3 and 10. A connected graph needs n - 1 links, so the lower bound can
  // leave a graph in pieces. n must be at least 2: a single node has no pairs to draw from.
  const int links = static_cast<int>(random.between(std::max(1, n - 2), std::min(pairs, 2 * n)));
  std::vector<std::pair<int, int>> all;
  for (int u = 1; u <= n; ++u)
    for (int v = u + 1; v <= n; ++v) all.emplace_back(u, v);
  // The rows keep c_str() pointers into these strings. Without the reserve a push_back could move
  // the strings and leave earlier rows pointing at freed memory.
  values.reserve(static_cast<std::size_t>(links));
  for (int i = 0; i < links; ++i) {
    // A partial shuffle: slot i receives a pair drawn from slots i onwards, so no pair is used
    // twice and the graph stays simple.
    std::swap(all[static_cast<std::size_t>(i)],
              all[static_cast<std::size_t>(i) + random.below(all.size() - i)]);
    auto [a, b] = all[static_cast<std::size_t>(i)];
    if (random.below(2)) std::swap(a, b);
    // Kind 0 of ten takes the neutral value, 0 for sums and 1 for products. Kind 1 is negative for
    // sums alone; for products it falls through to a plain grid value.
    const int kind = static_cast<int>(random.below(10));
    if (kind == 0)
      values.push_back(additive ? "0.000" : "1.000");
    else if (kind == 1 && additive)
      values.push_back("-" + gridValueText(range, static_cast<int>(random.between(1, 1000))));
    else
      values.push_back(gridValueText(range, static_cast<int>(random.between(1, 1000))));
    rows.push_back({a, b, values.back().c_str()});
  }
  return graphText(rows);
}

void forEachSeededSmallGraph(
    const std::function<void(int n, const std::string& graph, const Problem&)>& visit) {
  for (const Operator op : kOperators)
    for (const Range range : kRanges)
      for (const Objective obj : kObjectives) {
        const Problem problem{op, range, obj};
        SCOPED_TRACE(conditionText(0, 0, problem));
        for (std::uint64_t seed = 1; seed <= 10; ++seed) {
          SCOPED_TRACE("seed " + std::to_string(seed));
          RandomSource random(seed * 7919 + static_cast<std::uint64_t>(op) * 31 +
                              static_cast<std::uint64_t>(range) * 3 +
                              static_cast<std::uint64_t>(obj));
          const int n = static_cast<int>(random.between(2, 9));
          // From a tree's n - 1 links up to n + 5, or to all pairs if those are fewer: n = 4 gives
          // 3 to 6, n = 9 gives 8 to 14.
          const int l = static_cast<int>(random.between(n - 1, std::min(n * (n - 1) / 2, n + 5)));
          visit(n, generateGraphText(n, l, range, random), problem);
          visit(n, handMadeGraph(random, n, range, isAdditive(op)), problem);
        }
      }
}

std::string conditionText(int nodes, int links, const Problem& problem) {
  char line[64];
  // Even five values of 11 characters with four spaces and the end byte need 60 bytes, so the line
  // fits.
  std::snprintf(line, sizeof line, "%04d %04d %d %d %d", nodes, links, static_cast<int>(problem.op),
                static_cast<int>(problem.range), static_cast<int>(problem.objective));
  return line;
}

std::vector<RouteLine> routeLines(const RouteResult& result) {
  std::vector<RouteLine> lines;
  formats::LineReader reader(result.text);
  formats::TextLine tl;
  // For an unsolved result this test also consumes the verdict line; for a solved one Next is not
  // called, and the first line is left for the loop.
  if (result.verdict != Verdict::Solved && (!reader.Next(tl) || tl.text != kFalseVerdict))
    ADD_FAILURE() << "no \"False\" line in front of an unsolved result";
  while (reader.Next(tl)) {
    RouteLine line{formats::AtoI(formats::Field(tl.text, formats::kLinkFirstNode)),
                   formats::AtoI(formats::Field(tl.text, formats::kLinkSecondNode)),
                   std::string(formats::Field(tl.text, formats::kLinkValueStart))};
    std::string again;
    // Writing the fields back and comparing with the raw line, ending included, catches a shifted
    // column or a bare "\n".
    formats::AppendLinkLine(again, line.nextHop, line.node, line.value);
    EXPECT_EQ(std::string(tl.text) + std::string(tl.ending), again)
        << "not in the \"%4d  %7d  %s\\r\\n\" layout";
    lines.push_back(std::move(line));
  }
  EXPECT_EQ(lines.size(), result.lineCount);
  return lines;
}

ProcessResult runProgram(const std::string& program, const std::vector<std::string>& args,
                         const std::filesystem::path& dir,
                         const std::vector<std::pair<std::string, std::string>>& env) {
  const std::string binary = std::string(KESTRANE_BINARY_DIR) + "/" + program;
  // Files rather than pipes take the output, so a child that writes much cannot block while the
  // parent waits. The child opens them after its chdir, so `dir` must be absolute.
  const std::filesystem::path errFile = dir / ".stderr", outFile = dir / ".stdout";
  const pid_t pid = ::fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    // A failed setup ends with 127, as a failed execv does. _exit leaves the stdio buffers copied
    // from the parent unflushed and runs none of its exit handlers.
    if (::chdir(dir.c_str()) != 0 || !std::freopen(errFile.c_str(), "w", stderr) ||
        !std::freopen(outFile.c_str(), "w", stdout))
      ::_exit(127);
    for (const auto& [name, value] : env) ::setenv(name.c_str(), value.c_str(), 1);
    std::vector<char*> argv{const_cast<char*>(binary.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(binary.c_str(), argv.data());
    ::_exit(127);
  }
  int raw = 0;
  ::waitpid(pid, &raw, 0);
  ProcessResult result;
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  // Read only after waitpid, when the child has finished writing, and then removed so that they do
  // not show up in a later fileNames().
  for (auto [file, text] : {std::pair{&errFile, &result.err}, std::pair{&outFile, &result.out}}) {
    std::ifstream in(*file);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    *text = bytes.str();
    std::filesystem::remove(*file);
  }
  return result;
}

}  // namespace kestrane::solver::test
