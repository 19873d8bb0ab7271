// SPDX-License-Identifier: GPL-3.0-or-later
// kestrane-judge as a program: deliberately broken solvers are caught and shrunk, a seed gives
// the same report, a cluster run merges into the local run's report, and the limits end a
// solver with its children.
#include <gtest/gtest.h>
#include <pty.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "process_run.h"
#include "report.h"

namespace kestrane::judge {
namespace {

namespace fs = std::filesystem;

const fs::path kBuild = KESTRANE_BINARY_DIR;
const fs::path kBroken = fs::path(KESTRANE_SOURCE_DIR) / "tests" / "judge" / "broken";

class Scratch {
 public:
  Scratch() {
    std::string pattern = (fs::temp_directory_path() / "judge-test.XXXXXX").string();
    m_path = ::mkdtemp(pattern.data());
  }
  ~Scratch() { fs::remove_all(m_path); }
  const fs::path& path() const { return m_path; }

 private:
  fs::path m_path;
};

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Programs built with AddressSanitizer reserve more address space than any limit allows.
#ifdef KESTRANE_JUDGE_SANITIZED
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

RunResult judge(const fs::path& folder, std::vector<std::string> args) {
  if (kSanitized && std::find(args.begin(), args.end(), "--memory") == args.end())
    args.insert(args.end(), {"--memory", "0"});
  return runProgram((kBuild / "kestrane-judge").string(), args, folder, {600, 0});
}

// The report without what is measured rather than decided.
std::string decided(const std::string& report) {
  static const std::regex measured("\"(time_ms|peak_kb)\": [0-9.]+");
  return std::regex_replace(report, measured, "");
}

std::map<std::string, std::string> folderFiles(const fs::path& root) {
  std::map<std::string, std::string> files;
  if (!fs::exists(root)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(root))
    if (entry.is_regular_file())
      files[fs::relative(entry.path(), root).string()] = readFile(entry.path());
  return files;
}

struct BrokenSolver {
  const char* script;    // in tests/judge/broken; none: our own qos
  const char* argument;  // its first argument: our qos when empty, or a mode of its own
  const char* outcome;   // that some problems get
  const char* fault;     // the checker's first fault, for a wrong answer
  int smallest;          // nodes of the smallest network that shows the fault
  int largest;           // of any class's: over 0 to infinity two values must differ
  std::vector<std::string> options;
};

void PrintTo(const BrokenSolver& b, std::ostream* out) { *out << b.script; }

class JudgeBrokenSolver : public testing::TestWithParam<BrokenSolver> {};

TEST_P(JudgeBrokenSolver, IsCaughtAndShrunkToTheSmallestNetworkOfItsFault) {
  const BrokenSolver& b = GetParam();
  Scratch dir;
  // No script: our own qos, with a broken single-target solver.
  std::vector<std::string> args{(kBuild / "qos").string()};
  if (*b.script) args = {(kBroken / b.script).string(), *b.argument ? b.argument : args[0]};
  args.insert(args.end(), {"--seed", "11", "--quiet", "--jobs", "4", "--shrink-time", "60"});
  for (std::string option : b.options)  // the table names the broken solvers by their folder
    args.push_back(option.starts_with("broken/") ? (kBroken / option.substr(7)).string() : option);
  const RunResult run = judge(dir.path(), args);
  ASSERT_TRUE(run.exited) << run.output;
  EXPECT_EQ(run.exitStatus, 1) << run.output;
  const RunReport report = readReportJson(readFile(dir.path() / "judge-report.json"));
  bool caught = false;
  for (const ProblemResult& r : report.results)
    caught |= outcomeName(r.outcome) == b.outcome && (!*b.fault || r.fault == b.fault);
  EXPECT_TRUE(caught) << "no problem came out " << b.outcome << " " << b.fault;
  ASSERT_FALSE(report.shrunk.empty());
  int smallest = 1 << 30;
  for (const ShrunkFailure& s : report.shrunk) {
    SCOPED_TRACE(s.folder);
    EXPECT_TRUE(s.complete);
    EXPECT_LE(s.nodes, b.largest);
    EXPECT_LE(s.nodes, s.fromNodes);
    smallest = std::min(smallest, s.nodes);
    const fs::path folder = dir.path() / "judge-shrunk" / s.folder;
    for (const char* name : {"condition.dat", "network.dat", "reason.txt"})
      EXPECT_TRUE(fs::exists(folder / name)) << name;
    EXPECT_EQ(std::stoi(readFile(folder / "condition.dat").substr(0, 4)), s.nodes);
  }
  EXPECT_LE(smallest, b.smallest);
}

// clang-format off
const BrokenSolver kBrokenSolvers[] = {
  {"swap-parents.sh", "", "wrong-answer", "", 7, 7, {"--problems", "150", "--nodes", "2-12"}},
  {"round-values.sh", "", "wrong-answer", "wrong-value", 2, 3, {"--problems", "150"}},
  {"false-on-zero.sh", "", "wrong-answer", "needless-false", 2, 3, {"--problems", "300"}},
  // Time enough for a loaded machine to solve the networks without a cycle.
  {"loop-on-cycle.sh", "", "timed-out", "", 2, 3,
   {"--problems", "40", "--nodes", "3-8", "--timeout", "1.5", "--classes", "plus,times"}},
  {"write-nothing.sh", "", "no-answer", "", 1, 1, {"--problems", "60"}},
  {"ignore-objective.sh", "", "wrong-answer", "", 2, 4, {"--problems", "150", "--nodes", "2-15"}},
  {"crash-on-parallel.sh", "", "crashed", "", 2, 3, {"--problems", "300"}},
  // A single-target solver that answers with all of route.dat; target 1 shows it on 2 nodes.
  {"", "", "wrong-answer", "wrong-path", 2, 3,
   {"--problems", "60", "--classes", "times-max-0-1", "--search-program",
    "broken/whole-route-path.sh"}},
  // Answers that would hang or flood a reader that trusted them.
  {"hostile-answer.sh", "fifo", "malformed", "", 1, 1, {"--problems", "20"}},
  {"hostile-answer.sh", "link", "malformed", "", 1, 1, {"--problems", "20"}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Table, JudgeBrokenSolver, testing::ValuesIn(kBrokenSolvers),
                         [](const testing::TestParamInfo<BrokenSolver>& param) {
                           const BrokenSolver& b = param.param;
                           std::string name = b.script;
                           name = name.substr(0, name.find('.')) + b.argument;
                           if (name.empty()) name = "wholeroutepath";
                           std::erase(name, '-');
                           return name;
                         });

// The parent-swapper is right below 7 nodes: the judge blames none of those.
TEST(JudgeProgram, NoCorrectAnswerIsBlamed) {
  Scratch dir;
  const RunResult run =
      judge(dir.path(), {(kBroken / "swap-parents.sh").string(), (kBuild / "qos").string(),
                         "--problems", "300", "--nodes", "2-6", "--quiet", "--seed", "3"});
  ASSERT_TRUE(run.exited);
  EXPECT_EQ(run.exitStatus, 0) << run.output;
}

TEST(JudgeProgram, TheSameSeedGivesTheSameProblemsAndReport) {
  Scratch a, b;
  const std::vector<std::string> args{(kBroken / "round-values.sh").string(),
                                      (kBuild / "qos").string(),
                                      "--problems",
                                      "120",
                                      "--seed",
                                      "42",
                                      "--quiet",
                                      "--classes",
                                      "times,plus"};
  std::vector<std::string> once = args, twice = args;
  twice.insert(twice.end(), {"--jobs", "1"});
  const RunResult first = judge(a.path(), once), second = judge(b.path(), twice);
  EXPECT_EQ(first.exitStatus, 1);
  EXPECT_EQ(second.exitStatus, 1);
  const std::string report = readFile(a.path() / "judge-report.json");
  EXPECT_NE(report.find("\"seed\": \"42\""), std::string::npos);
  EXPECT_EQ(decided(report), decided(readFile(b.path() / "judge-report.json")));
  EXPECT_EQ(folderFiles(a.path() / "judge-shrunk"), folderFiles(b.path() / "judge-shrunk"));
  // The summary names the seed.
  EXPECT_NE(first.output.find("seed 42"), std::string::npos);
}

// A local run, and the same run as jobs for GNU parallel and for a Slurm array, then collected.
TEST(JudgeProgram, JobsRunElsewhereMergeIntoTheLocalReport) {
  if (!fs::exists("/usr/bin/parallel")) GTEST_SKIP() << "GNU parallel is not installed";
  Scratch dir;
  const std::vector<std::string> run{(kBroken / "round-values.sh").string(),
                                     (kBuild / "qos").string(),
                                     "--problems",
                                     "160",
                                     "--seed",
                                     "8",
                                     "--quiet",
                                     "--search",
                                     "--search-program",
                                     (kBuild / "search").string()};
  std::vector<std::string> local = run;
  local.insert(local.end(), {"--report", "local.json", "--shrunk", "local"});
  EXPECT_EQ(judge(dir.path(), local).exitStatus, 1);
  const std::string expected = decided(readFile(dir.path() / "local.json"));
  std::vector<std::string> emit = run;
  emit.insert(emit.end(), {"--emit-jobs", "jobs", "--chunk-size", "50"});
  ASSERT_EQ(judge(dir.path(), emit).exitStatus, 0);
  EXPECT_EQ(judge(dir.path(), emit).exitStatus, 2);  // a job folder is never emitted over
  const std::string jobs = readFile(dir.path() / "jobs" / "jobs");
  EXPECT_EQ(std::count(jobs.begin(), jobs.end(), '\n'), 4) << jobs;  // a line for each chunk

  // Before the chunks have run there is nothing to collect.
  EXPECT_EQ(judge(dir.path(), {"--collect", "jobs", "--report", "none.json"}).exitStatus, 2);
  EXPECT_FALSE(fs::exists(dir.path() / "none.json"));

  const RunResult parallel =
      runProgram("/usr/bin/parallel", {"--will-cite", "-a", "jobs/jobs"}, dir.path(), {600, 0});
  ASSERT_EQ(parallel.exitStatus, 0) << parallel.output;
  EXPECT_EQ(
      judge(dir.path(), {"--collect", "jobs", "--report", "parallel.json", "--shrunk", "parallel"})
          .exitStatus,
      1);
  EXPECT_EQ(decided(readFile(dir.path() / "parallel.json")), expected);
  EXPECT_EQ(folderFiles(dir.path() / "parallel"), folderFiles(dir.path() / "local"));

  fs::remove_all(dir.path() / "jobs" / "results");
  fs::create_directories(dir.path() / "jobs" / "results");
  for (int task = 0; task < 4; ++task) {
    ::setenv("SLURM_ARRAY_TASK_ID", std::to_string(task).c_str(), 1);
    const RunResult slurm = runProgram("/bin/sh", {"jobs/slurm.sh"}, dir.path(), {600, 0});
    EXPECT_EQ(slurm.exitStatus, 0) << slurm.output;
  }
  ::unsetenv("SLURM_ARRAY_TASK_ID");
  EXPECT_EQ(judge(dir.path(), {"--collect", "jobs", "--report", "slurm.json", "--shrunk", "slurm"})
                .exitStatus,
            1);
  EXPECT_EQ(decided(readFile(dir.path() / "slurm.json")), expected);
}

// The processes a solver's children recorded, those not yet ended.
std::vector<int> stillRunning(const fs::path& pids) {
  std::vector<int> alive;
  for (const auto& entry : fs::directory_iterator(pids)) {
    const int pid = std::stoi(entry.path().filename().string());
    const std::string stat = readFile("/proc/" + std::to_string(pid) + "/stat");
    const std::size_t paren = stat.rfind(')');
    if (::kill(pid, 0) == 0 && paren != std::string::npos && stat.substr(paren + 2, 1) != "Z")
      alive.push_back(pid);
  }
  return alive;
}

// A process sent SIGKILL ends a moment later, on a loaded machine some milliseconds later:
// what is still running after up to two seconds was not ended.
std::vector<int> stillRunningSoon(const fs::path& pids) {
  std::vector<int> alive = stillRunning(pids);
  for (int i = 0; i < 200 && !alive.empty(); ++i) {
    ::usleep(10'000);
    alive = stillRunning(pids);
  }
  return alive;
}

TEST(JudgeProgram, LimitsEndASolverAndItsChildren) {
  // Time enough for the child to be on record on a loaded machine, before the limit is hit.
  struct Case {
    const char* mode;
    const char* outcome;
    const char* timeout;
  } cases[] = {{"spin", "timed-out", "2"}, {"allocate", "out-of-memory", "30"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    if (kSanitized && c.outcome == std::string("out-of-memory")) continue;  // no limit to hit
    Scratch dir;
    fs::create_directories(dir.path() / "pids");
    const RunResult run =
        judge(dir.path(),
              {(kBuild / "tests" / "judge_hog").string(), c.mode, (dir.path() / "pids").string(),
               "--problems", "3", "--timeout", c.timeout, "--memory", kSanitized ? "0" : "256",
               "--quiet", "--shrink-time", "1", "--jobs", "3"});
    EXPECT_EQ(run.exitStatus, 1) << run.output;
    const RunReport report = readReportJson(readFile(dir.path() / "judge-report.json"));
    for (const ProblemResult& r : report.results) EXPECT_EQ(outcomeName(r.outcome), c.outcome);
    EXPECT_GE(std::distance(fs::directory_iterator(dir.path() / "pids"), {}), 3);
    EXPECT_TRUE(stillRunningSoon(dir.path() / "pids").empty());
  }
}

TEST(JudgeProgram, ASolverThatCannotBeStartedIsAUsageError) {
  Scratch dir;
  std::ofstream(dir.path() / "plain.sh") << "exit 0\n";
  std::ofstream(dir.path() / "nowhere.sh") << "#!/nonexistent/interpreter\n";
  fs::permissions(dir.path() / "nowhere.sh", fs::perms::owner_all);
  for (const std::string& solver :
       {std::string("/nonexistent/qos"), std::string("no-such-solver-anywhere"),
        (dir.path() / "plain.sh").string(), (dir.path() / "nowhere.sh").string()}) {
    const RunResult run = judge(dir.path(), {solver, "--problems", "5", "--quiet"});
    EXPECT_EQ(run.exitStatus, 2) << solver << run.output;
    EXPECT_NE(run.output.find("kestrane-judge:"), std::string::npos);
    EXPECT_FALSE(fs::exists(dir.path() / "judge-report.json"));
  }
}

TEST(JudgeProgram, NoProgressLineWhenStandardErrorIsNoTerminal) {
  Scratch dir;
  const RunResult run =
      judge(dir.path(), {(kBuild / "qos").string(), "--problems", "40", "--seed", "1"});
  EXPECT_EQ(run.exitStatus, 0) << run.output;
  EXPECT_EQ(run.output.find('\r'), std::string::npos);
  EXPECT_NE(run.output.find("kestrane-judge: 40 problems, seed 1\n"), std::string::npos);
  EXPECT_NE(run.output.find("passed 40, failed 0"), std::string::npos);
}

// The report's folder is made at the start, not found missing when the judging is done.
TEST(JudgeProgram, TheReportsFolderIsMadeBeforeAnyJudging) {
  Scratch dir;
  const RunResult run = judge(dir.path(), {(kBuild / "qos").string(), "--problems", "20", "--quiet",
                                           "--report", "new/folder/report.json"});
  EXPECT_EQ(run.exitStatus, 0) << run.output;
  EXPECT_TRUE(fs::exists(dir.path() / "new" / "folder" / "report.json"));
  std::ofstream(dir.path() / "file") << "not a folder\n";
  const RunResult nowhere = judge(dir.path(), {(kBuild / "qos").string(), "--problems", "20",
                                               "--quiet", "--report", "file/report.json"});
  EXPECT_EQ(nowhere.exitStatus, 2);
  EXPECT_EQ(nowhere.output.find("passed"), std::string::npos) << "it judged before it said so";
}

// What the judge writes to a terminal (standard output and error both), to its end.
std::string onATerminal(const std::vector<std::string>& args) {
  std::vector<std::string> words{(kBuild / "kestrane-judge").string()};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  int terminal = -1;
  const pid_t pid = ::forkpty(&terminal, nullptr, nullptr, nullptr);
  if (pid == 0) {
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = ::read(terminal, buffer, sizeof buffer)) > 0;) text.append(buffer, n);
  ::close(terminal);
  ::waitpid(pid, nullptr, 0);
  return text;
}

TEST(JudgeProgram, AProgressLineOnATerminalUnlessQuiet) {
  Scratch dir;
  const std::string report = (dir.path() / "report.json").string();
  const std::vector<std::string> args{(kBroken / "loop-on-cycle.sh").string(),
                                      (kBuild / "qos").string(),
                                      "--problems",
                                      "12",
                                      "--jobs",
                                      "2",
                                      "--timeout",
                                      "0.3",
                                      "--nodes",
                                      "3-5",
                                      "--shrink-time",
                                      "1",
                                      "--report",
                                      report,
                                      "--shrunk",
                                      (dir.path() / "s").string()};
  const std::string shown = onATerminal(args);
  EXPECT_NE(shown.find("\rjudged "), std::string::npos) << shown;
  EXPECT_NE(shown.find(" of 12, "), std::string::npos) << shown;
  EXPECT_NE(shown.find("failed"), std::string::npos) << shown;
  EXPECT_NE(shown.find("passed "), std::string::npos) << shown;  // then the summary
  std::vector<std::string> quiet = args;
  quiet.push_back("--quiet");
  const std::string silent = onATerminal(quiet);
  EXPECT_EQ(silent.find('\r' + std::string("judged")), std::string::npos) << silent;
  EXPECT_NE(silent.find("passed "), std::string::npos) << silent;
}

// Ctrl-C reaches the judge, not the solvers in their own groups: the judge ends them.
TEST(JudgeProgram, AnInterruptedJudgeEndsItsSolversAndLeavesNoFolders) {
  Scratch dir;
  fs::create_directories(dir.path() / "pids");
  fs::create_directories(dir.path() / "tmp");
  std::vector<std::string> words{(kBuild / "kestrane-judge").string(),
                                 (kBuild / "tests" / "judge_hog").string(),
                                 "spin",
                                 (dir.path() / "pids").string(),
                                 "--problems",
                                 "50",
                                 "--jobs",
                                 "3",
                                 "--timeout",
                                 "60",
                                 "--quiet",
                                 "--report",
                                 (dir.path() / "report.json").string()};
  if (kSanitized) words.insert(words.end(), {"--memory", "0"});
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  const pid_t judge = ::fork();
  if (judge == 0) {
    ::setenv("TMPDIR", (dir.path() / "tmp").c_str(), 1);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  for (int i = 0; i < 3000 && std::distance(fs::directory_iterator(dir.path() / "pids"), {}) < 3;
       ++i)
    ::usleep(10'000);
  ::kill(judge, SIGINT);
  int status = 0;
  ::waitpid(judge, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 128 + SIGINT);
  EXPECT_GE(std::distance(fs::directory_iterator(dir.path() / "pids"), {}), 3);
  EXPECT_TRUE(stillRunningSoon(dir.path() / "pids").empty());
  EXPECT_FALSE(fs::exists(dir.path() / "report.json"));
  EXPECT_TRUE(fs::is_empty(dir.path() / "tmp"));  // its problems' folders are gone
}

}  // namespace
}  // namespace kestrane::judge
