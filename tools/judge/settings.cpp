// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings.h"

#include <sched.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <random>
#include <thread>

#include "json.h"

namespace kestrane::judge {

namespace fs = std::filesystem;

// Turns a command line, or the text of a job.json, into one JudgeSettings, and writes such
// settings out again as JSON. parseArguments takes the words as typed and touches no program;
// resolvePrograms has to follow before settingsJson or setup() is used on a local run, since it
// makes the paths absolute and fills in searchCommand, which both of them read. Groups of classes
// are spread into single class names while they are read, so space() only has to look each name up
// again. Input that is refused here ends in a UsageError.
const char* const kUsage =
    "usage: kestrane-judge [OPTIONS] SOLVER [ARGS...] [OPTIONS]\n"
    "       kestrane-judge [OPTIONS] -- SOLVER [ARGS...]\n"
    "       kestrane-judge --run-chunk DIR I\n"
    "       kestrane-judge --collect DIR [--report FILE] [--shrunk DIR]\n"
    "Runs SOLVER ARGS network.dat on generated problems, each in a fresh folder beside its\n"
    "condition.dat, and checks every route.dat exactly.\n"
    "  --problems N        problems to judge (1000)\n"
    "  --seed S            the seed of the problems (printed; the same seed, the same problems)\n"
    "  --classes LIST      comma-separated classes: all (the 14 the front end runs), refused,\n"
    "                      plus, times, minus, divide, or names such as times-max-0-inf\n"
    "  --nodes MIN-MAX     network sizes (2-50)\n"
    "  --jobs J            problems judged at once (every core)\n"
    "  --timeout SEC       wall-clock limit of each run (10)\n"
    "  --memory MB         address-space limit of each run, 0 for none (2048)\n"
    "  --search            also run the single-target solver for a node of each problem\n"
    "  --search-program P  that solver (default: $KESTRANE_SEARCH, or search beside SOLVER)\n"
    "  --shrink-time SEC   time to shrink each kind of failure (30)\n"
    "  --report FILE       the JSON report (judge-report.json)\n"
    "  --shrunk DIR        where the shrunk failures go (judge-shrunk)\n"
    "  --quiet             no progress line\n"
    "  --emit-jobs DIR     write DIR/jobs (for GNU parallel) and DIR/slurm.sh instead of judging\n"
    "  --chunk-size N      problems per job line (1000)\n"
    "  --collect DIR       merge the results of DIR's jobs into the report\n"
    "  --help, --version\n"
    "Exit status: 0 every problem passed, 1 some failed, 2 a usage error or a solver that\n"
    "cannot be started.\n";

namespace {

// T picks the parser: for an unsigned T a minus sign is already an error, and a number too large
// for T comes back as an error instead of wrapping. Both bounds are allowed values.
template <class T>
T wholeNumber(const std::string& option, const std::string& text, T low, T high) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end pointer must reach the end of the text, or "10x" would pass as 10. An empty text fails
  // through the error code.
  if (error != std::errc() || end != text.data() + text.size() || value < low || value > high)
    throw UsageError(option + " wants a whole number from " + std::to_string(low) + " to " +
                     std::to_string(high) + ", not '" + text + "'");
  return value;
}

// Accepts what strtod does, so "0.5" and "1e2" both work; infinity, NaN, zero, negative numbers
// and anything above 1e6 are refused.
double seconds(const std::string& option, const std::string& text) {
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  if (text.empty() || *end != '\0' || !std::isfinite(value) || value <= 0 || value > 1e6)
    throw UsageError(option + " wants a number of seconds above 0, not '" + text + "'");
  return value;
}

// Tries the item as a group, then as one exact class, then as the start of class names. Names
// already in the list are skipped, so "times,all" puts the times classes first and does not repeat
// them.
void addClasses(const std::string& item, std::vector<std::string>& out) {
  const std::vector<Problem>& every = everyClass();
  const auto add = [&](const Problem& p) {
    const std::string name = className(p);
    if (std::find(out.begin(), out.end(), name) == out.end()) out.push_back(name);
  };
  if (item == "all" || item == "refused") {
    // One test serves both groups: for "all" the comparison is with true and keeps the allowed
    // classes, for "refused" it is with false and keeps the others.
    for (const Problem& p : every)
      if (solver::isAllowed(p) == (item == "all")) add(p);
    return;
  }
  if (auto p = classNamed(item)) return add(*p);
  bool any = false;
  // The added dash makes the item match whole parts of a name: "times" finds times-max-0-inf,
  // "tim" does not. Refused classes are left out here and need their full name or "refused". A
  // class that was already listed still counts as a match, so repeating a group is no error.
  for (const Problem& p : every)
    if (solver::isAllowed(p) && className(p).rfind(item + "-", 0) == 0) add(p), any = true;
  if (!any)
    throw UsageError("--classes: '" + item +
                     "' is no class (all, refused, plus, times, minus, divide, or a name such as "
                     "times-max-0-inf)");
}

std::vector<std::string> parseClasses(const std::string& list) {
  std::vector<std::string> out;
  std::size_t start = 0;
  // The bound is inclusive so that an empty last item still reaches addClasses. For "plus,times"
  // (10 characters) the comma is at 4, the next item starts at 5 and runs to 10, and start becomes
  // 11, which ends the loop.
  while (start <= list.size()) {
    const std::size_t comma = std::min(list.find(',', start), list.size());
    addClasses(list.substr(start, comma - start), out);
    start = comma + 1;
  }
  return out;
}

void parseNodes(const std::string& text, JudgeSettings& s) {
  // Without a dash, substr takes the whole text and high equals low, so "20" means networks of
  // exactly 20 nodes.
  const std::size_t dash = text.find('-');
  const std::string low = text.substr(0, dash);
  const std::string high = dash == std::string::npos ? low : text.substr(dash + 1);
  s.minNodes = wholeNumber<int>("--nodes", low, 2, 9999);
  // The lower bound is the minimum just read, which is what refuses "50-2".
  s.maxNodes = wholeNumber<int>("--nodes", high, s.minNodes, 9999);
}

// Applies one option with its value; false when `name` is no option of the judge's.
bool applyOption(const std::string& name, const std::function<std::string()>& value,
                 JudgeSettings& s) {
  // The value is a callback, not a string, so that only options that want one consume it; a flag
  // such as --quiet leaves the next argument alone. Where several options set the mode, the last
  // one on the command line decides.
  if (name == "--problems")
    s.problems = wholeNumber<std::size_t>(name, value(), 1, 1'000'000'000);
  else if (name == "--seed")
    s.seed = wholeNumber<std::uint64_t>(name, value(), 0, UINT64_MAX), s.seedGiven = true;
  else if (name == "--classes")
    s.classes = parseClasses(value());
  else if (name == "--nodes")
    parseNodes(value(), s);
  else if (name == "--jobs")
    s.jobs = wholeNumber<unsigned>(name, value(), 1, 4096);
  else if (name == "--timeout")
    s.timeout = seconds(name, value());
  else if (name == "--memory")
    s.memoryMb = wholeNumber<std::uint64_t>(name, value(), 0, 1 << 24);
  else if (name == "--shrink-time")
    s.shrinkSeconds = seconds(name, value());
  else if (name == "--report")
    s.report = value();
  else if (name == "--shrunk")
    s.shrunk = value();
  else if (name == "--search-program")
    s.searchProgram = value(), s.search = true;
  else if (name == "--chunk-size")
    s.chunkSize = wholeNumber<std::size_t>(name, value(), 1, 1'000'000'000);
  else if (name == "--emit-jobs")
    s.jobDir = value(), s.mode = Mode::EmitJobs;
  else if (name == "--collect")
    s.jobDir = value(), s.mode = Mode::Collect;
  else if (name == "--run-chunk") {
    // Two calls take two values, and the comma operator fixes their order: the folder first, then
    // the chunk. With "--run-chunk=jobs 3" the first call gives the inline "jobs" and the second
    // moves on to "3".
    s.jobDir = value(), s.mode = Mode::RunChunk;
    s.chunk = wholeNumber<std::size_t>(name, value(), 0, 1'000'000'000);
  } else if (name == "--search")
    s.search = true;
  else if (name == "--quiet")
    s.quiet = true;
  else if (name == "--help" || name == "-h")
    s.mode = Mode::Help;
  else if (name == "--version")
    s.mode = Mode::Version;
  else
    return false;
  return true;
}

// A program named without a slash is looked up in PATH, as execvp would.
std::optional<fs::path> findProgram(const std::string& name) {
  // The regular-file test is needed beside X_OK, because a directory that may be entered passes
  // X_OK too. stat follows symbolic links, so a link to a program is fine.
  const auto runnable = [](const fs::path& p) {
    struct stat info {};
    return ::stat(p.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(p.c_str(), X_OK) == 0;
  };
  if (name.find('/') != std::string::npos) {
    if (!runnable(name)) return std::nullopt;
    // The path is made absolute against the judge's own working directory, as the runs take place
    // in other folders. Symbolic links stay as they are.
    return fs::absolute(name).lexically_normal();
  }
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
  for (std::size_t start = 0; start <= dirs.size();) {
    // An empty entry in PATH stands for the current directory: for ":/bin" the first colon is at
    // 0, which gives an empty dir and so ".", then start is 1 and "/bin" follows.
    const std::size_t colon = std::min(dirs.find(':', start), dirs.size());
    const fs::path dir = dirs.substr(start, colon - start);
    if (runnable((dir.empty() ? fs::path(".") : dir) / name))
      return fs::absolute((dir.empty() ? fs::path(".") : dir) / name).lexically_normal();
    start = colon + 1;
  }
  return std::nullopt;
}

fs::path programOrThrow(const std::string& name, const char* what) {
  if (auto p = findProgram(name)) return *p;
  throw UsageError(std::string("cannot start the ") + what + " '" + name +
                   "': no such program, or not executable");
}

// The single-target solver that goes with `solver`: search beside qos, kestrane-search beside
// kestrane-qos.
std::string searchBeside(const fs::path& solver) {
  std::string name = solver.filename().string();
  // Only the last "qos" of the file name is replaced and the rest is kept, so qos-2 gives
  // search-2. The folder part is never searched for it.
  const std::size_t at = name.rfind("qos");
  name = at == std::string::npos ? std::string("search") : name.replace(at, 3, "search");
  return (solver.parent_path() / name).string();
}

}  // namespace

JudgeSettings parseArguments(const std::vector<std::string>& args) {
  JudgeSettings s;
  std::vector<std::string> words;
  bool options = true;
  // The value callback below advances i as well, so an option's separate value is not seen again
  // as an argument of its own.
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Only the first "--" is dropped; after it each argument is a plain word, a second "--"
    // included. Placed after SOLVER, it lets the solver have options that the judge would
    // otherwise take.
    if (options && arg == "--") {
      options = false;
      continue;
    }
    // After SOLVER, what is no option of the judge's is one of the solver's arguments.
    if (options && arg.size() > 1 && arg[0] == '-' && (words.empty() || arg[1] == '-')) {
      // Before SOLVER any dash option is the judge's; after it only those with two dashes are
      // tried, so -h there goes to the solver. A lone "-" is always a word.
      const std::size_t eq = arg.find('=');
      const std::string name = arg.substr(0, eq);
      // Starts as true when there is no "=", meaning no inline text is waiting. It also lets a
      // second call of value() go on to the next argument.
      bool inlineUsed = eq == std::string::npos;
      const auto value = [&]() -> std::string {
        if (!inlineUsed) {
          inlineUsed = true;
          return arg.substr(eq + 1);
        }
        if (i + 1 >= args.size()) throw UsageError(name + " wants a value");
        return args[++i];
      };
      if (applyOption(name, value, s)) {
        // The inline text is still unused, so the option never asked for a value: "--quiet=yes"
        // ends here.
        if (!inlineUsed) throw UsageError(name + " takes no value");
        continue;
      }
      // Once SOLVER is known, an unknown option falls through instead and is passed on whole, with
      // its "=" part.
      if (words.empty()) throw UsageError("unknown option '" + name + "'");
    }
    words.push_back(arg);
  }
  // Returns before the check for a solver, so --help and --version work alone.
  if (s.mode == Mode::Help || s.mode == Mode::Version) return s;
  // These two modes work from a job folder, so neither default classes nor a random seed is filled
  // in for them.
  if (s.mode == Mode::RunChunk || s.mode == Mode::Collect) {
    if (!words.empty()) throw UsageError("--run-chunk and --collect take no solver");
    return s;
  }
  if (words.empty()) throw UsageError("no SOLVER given");
  s.solver.program = words[0];
  s.solver.args.assign(words.begin() + 1, words.end());
  if (s.classes.empty()) s.classes = parseClasses("all");
  // random_device yields 32 bits a call, so two draws make up the upper and lower halves of the
  // seed. seedGiven stays false.
  if (!s.seedGiven) s.seed = (std::uint64_t{std::random_device{}()} << 32) ^ std::random_device{}();
  return s;
}

// The solver goes first because searchBeside needs its final path. The search program comes from
// --search-program, then a KESTRANE_SEARCH that is not empty, then the solver's own folder; the
// last is a path with a slash, so PATH is not searched for it.
void resolvePrograms(JudgeSettings& s) {
  s.solver.program = programOrThrow(s.solver.program, "solver").string();
  if (!s.search) return;
  std::string name = s.searchProgram;
  if (name.empty()) {
    const char* env = std::getenv("KESTRANE_SEARCH");
    name = env && *env ? env : searchBeside(s.solver.program);
  }
  s.searchCommand = Command{programOrThrow(name, "single-target solver").string(), {}};
}

// Counts the cores in the affinity mask, which can be fewer than the machine has. If the mask
// cannot be read, the hardware count is used, and as that may be 0 when unknown, at least 1 is
// returned.
unsigned usableCores() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (::sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0)
    return static_cast<unsigned>(CPU_COUNT(&set));
  return std::max(1u, std::thread::hardware_concurrency());
}

// Each name is dereferenced without a test, so classes may hold only names that classNamed knows.
// addClasses keeps to that by storing what className returns.
ProblemSpace JudgeSettings::space() const {
  ProblemSpace out{seed, {}, minNodes, maxNodes};
  for (const std::string& name : classes) out.classes.push_back(*classNamed(name));
  return out;
}

// Megabytes become bytes by the shift: 2048 gives 2147483648, and 0 stays 0 for no limit. The
// largest --memory, 1 << 24, becomes 1 << 44 and still fits.
RunLimits JudgeSettings::limits() const { return {timeout, memoryMb << 20}; }

JudgeSetup JudgeSettings::setup() const { return {solver, searchCommand, limits()}; }

// Writes only the members, with no braces and no newline after the last one, so the caller can put
// them inside an object of its own. Program and arguments share one list, the program first, as
// readSettingsJson expects.
std::string settingsJson(const JudgeSettings& s, const std::string& indent, bool withChunks) {
  const auto list = [](const std::vector<std::string>& words) {
    std::string out = "[";
    for (std::size_t i = 0; i < words.size(); ++i) out += (i ? ", " : "") + jsonQuoted(words[i]);
    return out + "]";
  };
  std::vector<std::string> solver{s.solver.program};
  solver.insert(solver.end(), s.solver.args.begin(), s.solver.args.end());
  std::string out;
  out += indent + "\"solver\": " + list(solver) + ",\n";
  out += indent + "\"search\": " +
         (s.searchCommand ? jsonQuoted(s.searchCommand->program) : std::string("null")) + ",\n";
  out += indent + "\"problems\": " + std::to_string(s.problems) + ",\n";
  // Written as a string, because a 64-bit seed above 2^53 may lose digits where JSON numbers are
  // held as doubles.
  out += indent + "\"seed\": " + jsonQuoted(std::to_string(s.seed)) + ",\n";
  out += indent + "\"classes\": " + list(s.classes) + ",\n";
  out += indent + "\"nodes\": [" + std::to_string(s.minNodes) + ", " + std::to_string(s.maxNodes) +
         "],\n";
  out += indent + "\"timeout\": " + jsonNumber(s.timeout) + ",\n";
  out += indent + "\"memory_mb\": " + std::to_string(s.memoryMb) + ",\n";
  out += indent + "\"shrink_time\": " + jsonNumber(s.shrinkSeconds);
  // chunkCount rounds up, so 2500 problems in chunks of 1000 give 3 chunks, the last one with 500.
  if (withChunks)
    out += ",\n" + indent + "\"chunk_size\": " + std::to_string(s.chunkSize) + ",\n" + indent +
           "\"chunks\": " + std::to_string(s.chunkCount());
  return out;
}

// Overwrites the settings the file describes and leaves others, such as report, shrunk, jobs and
// quiet, as the caller set them.
void readSettingsJson(const std::string& text, JudgeSettings& s) {
  std::string error;
  const auto doc = parseJson(text, &error);
  if (!doc) throw UsageError("job.json is no JSON: " + error);
  const auto words = [&](const char* key) {
    std::vector<std::string> out;
    if (const JsonValue* v = doc->find(key))
      for (const JsonValue& item : v->items) out.push_back(item.text);
    return out;
  };
  const std::vector<std::string> solver = words("solver");
  const JsonValue* nodes = doc->find("nodes");
  if (solver.empty() || !nodes || nodes->items.size() != 2)
    throw UsageError("job.json does not say which solver to run on which problems");
  s.solver = {solver[0], {solver.begin() + 1, solver.end()}};
  // The command is set directly, with no lookup in PATH or beside the solver: the text is taken as
  // the program to start.
  if (const std::string search = doc->textOr("search"); !search.empty())
    s.search = true, s.searchProgram = search, s.searchCommand = Command{search, {}};
  s.problems = static_cast<std::size_t>(doc->numberOr("problems", 1));
  s.seed = wholeNumber<std::uint64_t>("job.json's seed", doc->textOr("seed"), 0, UINT64_MAX);
  s.seedGiven = true;
  s.classes.clear();
  // Going through addClasses turns an unknown name into a UsageError here, before space() would
  // dereference it.
  for (const std::string& name : words("classes")) addClasses(name, s.classes);
  s.minNodes = static_cast<int>(nodes->items[0].number);
  s.maxNodes = static_cast<int>(nodes->items[1].number);
  s.timeout = doc->numberOr("timeout", s.timeout);
  s.memoryMb = static_cast<std::uint64_t>(doc->numberOr("memory_mb", 0));
  s.shrinkSeconds = doc->numberOr("shrink_time", s.shrinkSeconds);
  // Kept at 1 or more because chunkCount divides by it.
  s.chunkSize =
      std::max<std::size_t>(1, static_cast<std::size_t>(doc->numberOr("chunk_size", 1000)));
  if (s.classes.empty() || s.problems == 0) throw UsageError("job.json names no problems");
}

}  // namespace kestrane::judge
