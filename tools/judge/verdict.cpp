// SPDX-License-Identifier: GPL-3.0-or-later
#include "verdict.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <system_error>
#include <unordered_map>
#include <unordered_set>

#include "formats/fixed_columns.h"
#include "formats/layout.h"
#include "formats/whole_file.h"
#include "launch_pool.h"
#include "solvers/route_check.h"

namespace kestrane::judge {

namespace {

namespace fs = std::filesystem;

// Judges one problem from start to end: it writes the input files into a folder, runs the solver,
// and turns the way the run ended and the route.dat it left into a Verdict. Only when the routes
// are correct, and a search program is set, is that program run in the same folder for the target
// node, and its path.dat compared with the branch that route.dat gives. Failures of the programs
// travel as Verdicts, not exceptions, each with the stage it happened in. The shrinker compares
// their signatures to tell whether a smaller network still fails alike.
constexpr const char* kOutcomeNames[] = {"correct", "wrong-answer", "no-answer",    "malformed",
                                         "crashed", "timed-out",    "out-of-memory"};
// An answer file larger than this is no answer to a problem of at most 9999 links.
constexpr off_t kLargestAnswer = 64 << 20;

// Missing means that there is no such file, Refused that something is there but was not accepted,
// with the reason filled in. Read may still go with an empty text.
struct AnswerFile {
  enum State { Missing, Read, Refused } state = Missing;
  std::string text;
  std::string reason;
};

// Reads what the solver left without trusting it: no link followed, no FIFO or device waited
// on, nothing larger than an answer can be.
AnswerFile readAnswer(const fs::path& path) {
  AnswerFile file;
  // O_NOFOLLOW makes open fail on a symbolic link, which then counts as Refused. O_CLOEXEC keeps
  // the descriptor out of programs started at the same time by other threads.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    // Only ENOENT leaves the state at Missing; a file that exists but cannot be opened is a
    // malformed answer, not an absent one.
    if (errno != ENOENT) file = {AnswerFile::Refused, {}, std::strerror(errno)};
    return file;
  }
  struct stat info {};
  // Asks the open descriptor, not the path, so the file that is checked is the one that is read.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    file = {AnswerFile::Refused, {}, "it is not a regular file"};
  } else if (info.st_size > kLargestAnswer) {
    file = {AnswerFile::Refused, {}, "it holds " + std::to_string(info.st_size) + " bytes"};
  } else {
    file.state = AnswerFile::Read;
    char buffer[65536];
    ssize_t n;
    // A read interrupted by a signal is tried again. The loop ends with 0 at the end of the file
    // or with a real error, and then the text read so far is dropped.
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR))
      if (n > 0) file.text.append(buffer, static_cast<std::size_t>(n));
    if (n < 0) file = {AnswerFile::Refused, {}, std::strerror(errno)};
  }
  ::close(fd);
  return file;
}

// Looks at which characters occur, not at their order: blanks around the field and one leading
// sign are dropped, and at least one digit must remain. So " 12 " passes, "1e5" only with decimal,
// and "inf" or a lone "-" never.
bool isNumberField(std::string_view field, bool decimal) {
  while (!field.empty() && field.front() == ' ') field.remove_prefix(1);
  while (!field.empty() && field.back() == ' ') field.remove_suffix(1);
  if (!field.empty() && (field.front() == '-' || field.front() == '+')) field.remove_prefix(1);
  if (field.empty()) return false;
  bool digit = false;
  for (char c : field) {
    if (c >= '0' && c <= '9')
      digit = true;
    else if (!decimal || (c != '.' && c != 'e' && c != 'E' && c != '+' && c != '-'))
      return false;
  }
  return digit;
}

// The outcome of a program that did not finish normally, if it did not.
std::optional<Verdict> abnormalEnd(const RunResult& run, const std::string& stage) {
  // Expects a run that did start. A non-zero exit status is no abnormal end here; checkAnswer
  // weighs it together with the file that was left.
  Verdict v;
  v.stage = stage;
  v.details = run.output;
  // Tested before the signal, because a run killed for its time was also ended by one and would
  // otherwise count as crashed.
  if (run.timedOut) {
    v.outcome = Outcome::TimedOut;
    v.reason = "it was still running when its time ran out and was killed";
  } else if (!run.exited) {
    // The signal does not tell the two apart, as an uncaught std::bad_alloc ends in the same abort
    // as a failed assertion, so the program's output decides.
    v.outcome = saysOutOfMemory(run.output) ? Outcome::OutOfMemory : Outcome::Crashed;
    v.reason = std::string("it was ended by signal ") + std::to_string(run.signal) + " (" +
               ::strsignal(run.signal) + ")";
  } else {
    return std::nullopt;
  }
  return v;
}

// Also builds the Correct verdict. The fault, the times and the answer stay at their defaults, so
// callers fill them in afterwards.
Verdict failed(Outcome outcome, const std::string& stage, std::string reason,
               std::string details = {}) {
  Verdict v;
  v.outcome = outcome;
  v.stage = stage;
  v.reason = std::move(reason);
  v.details = std::move(details);
  return v;
}

// Gives each fault a line, with line and node numbers only where they are above 0, and a second
// line such as "better: 1 -> 4 -> 7 with the value 3" when a better path is known. The list may
// hold fewer faults than were counted: 10 listed of 12 adds "and 2 more".
std::string faultLines(const solver::RouteCheck& check) {
  std::string text;
  for (const solver::RouteFault& f : check.faults) {
    text += "  ";
    if (f.line > 0) text += "line " + std::to_string(f.line) + ", ";
    if (f.node > 0) text += "node " + std::to_string(f.node) + ", ";
    text += std::string(solver::faultKindName(f.kind)) + ": " + f.detail + "\n";
    if (!f.betterPath.nodes.empty()) {
      text += "    better:";
      for (std::size_t i = 0; i < f.betterPath.nodes.size(); ++i)
        text += (i > 0 ? " -> " : " ") + std::to_string(f.betterPath.nodes[i]);
      text += " with the value " + f.betterPath.value + "\n";
    }
  }
  if (check.faultCount > check.faults.size())
    text += "  and " + std::to_string(check.faultCount - check.faults.size()) + " more\n";
  return text;
}

// route.dat as the checker sees it.
Verdict checkAnswer(const Network& net, const RunResult& run, const AnswerFile& answer) {
  // The file counts for more than the exit status: a solver that exits with 1 but leaves correct
  // routes is still Correct. The status matters only when route.dat is missing.
  const std::string stage = "qos";
  if (answer.state == AnswerFile::Missing) {
    if (run.exited && run.exitStatus != 0 && saysOutOfMemory(run.output))
      return failed(Outcome::OutOfMemory, stage, "it ran out of memory and wrote no route.dat",
                    run.output);
    return failed(
        Outcome::NoAnswer, stage,
        "it exited with status " + std::to_string(run.exitStatus) + " and left no route.dat",
        run.output);
  }
  if (answer.state == AnswerFile::Refused)
    return failed(Outcome::Malformed, stage, "route.dat cannot be read: " + answer.reason);
  if (auto why = malformedReason(answer.text))
    return failed(Outcome::Malformed, stage, "route.dat is no route file: " + *why);
  // Both texts are made again from the network instead of being read from the folder, so a solver
  // that changed its input files is still checked against the problem it was given.
  const std::string condition = conditionText(net), graph = graphText(net);
  solver::RouteCheck check;
  // An exception from the checker becomes a verdict on this one answer and does not end the whole
  // judging run.
  try {
    check = solver::checkRoutes({condition, graph, kNetworkFile, answer.text, nullptr});
  } catch (const std::exception& e) {
    return failed(Outcome::Malformed, stage,
                  std::string("route.dat cannot be checked: ") + e.what());
  }
  if (check.correct) return failed(Outcome::Correct, stage, "route.dat is " + check.summary);
  Verdict v =
      failed(Outcome::WrongAnswer, stage, "route.dat is " + check.summary, faultLines(check));
  // Only the kind of the first fault enters the signature, so the shrinker may keep a network
  // whose later faults differ.
  v.fault =
      check.faults.empty() ? "wrong" : std::string(solver::faultKindName(check.faults[0].kind));
  return v;
}

RunResult launch(const JudgeSetup& setup, const Command& command, const std::string& lastArg,
                 const fs::path& folder) {
  // The problem's own argument comes after the user's: the network file for the solver, the node
  // number for the search program.
  std::vector<std::string> args = command.args;
  args.push_back(lastArg);
  if (setup.launches)
    return setup.launches->run(command.program, args, folder, setup.limits, setup.groups);
  return runProgram(command.program, args, folder, setup.limits, setup.groups);
}

// Needs setup.search to be set. v arrives as the verdict on correct routes and is returned with
// the path added if the search agrees; otherwise a new verdict for the "search" stage replaces it.
Verdict checkPath(const JudgeSetup& setup, int target, const fs::path& folder,
                  const std::string& route, Verdict v) {
  const RunResult run = launch(setup, *setup.search, std::to_string(target), folder);
  // The time is the sum of both runs, the memory the larger of the two peaks.
  v.seconds += run.seconds;
  v.peakKb = std::max(v.peakKb, run.peakKb);
  // failed() and abnormalEnd() start from an empty Verdict, so the measurements and the route.dat
  // text have to be copied over.
  const auto keepRun = [&](Verdict out) {
    out.seconds = v.seconds, out.peakKb = v.peakKb, out.answer = v.answer;
    return out;
  };
  if (!run.started) {
    Verdict out =
        keepRun(failed(Outcome::NoAnswer, "search", "it cannot be started: " + run.startError));
    out.notStarted = true;
    return out;
  }
  if (auto abnormal = abnormalEnd(run, "search")) return keepRun(*abnormal);
  const AnswerFile path = readAnswer(folder / formats::kPathFile);
  if (path.state == AnswerFile::Missing)
    return keepRun(failed(Outcome::NoAnswer, "search", "it left no path.dat", run.output));
  if (path.state == AnswerFile::Refused)
    return keepRun(failed(Outcome::Malformed, "search", "path.dat cannot be read: " + path.reason));
  v.path = path.text;
  const std::string expected = expectedPath(route, target);
  // Compares byte for byte, so a different line ending or spacing is a wrong path too.
  if (path.text == expected) return v;
  Verdict out = keepRun(failed(Outcome::WrongAnswer, "search",
                               "path.dat for node " + std::to_string(target) +
                                   " is not the branch of route.dat from node 1 to it",
                               "expected:\n" + expected + "got:\n" + path.text));
  out.path = path.text;
  out.fault = "wrong-path";
  return out;
}

}  // namespace

// The enum value is the index, so kOutcomeNames must list its names in the order of Outcome, and
// outcomeNamed relies on the same order.
std::string_view outcomeName(Outcome outcome) { return kOutcomeNames[static_cast<int>(outcome)]; }

std::optional<Outcome> outcomeNamed(std::string_view name) {
  for (int i = 0; i < kOutcomeCount; ++i)
    if (name == kOutcomeNames[i]) return static_cast<Outcome>(i);
  return std::nullopt;
}

// Gives, for example, "search/wrong-answer/wrong-path" or just "qos/timed-out". The reason and
// details are left out because they hold node numbers and values that change as a network shrinks.
std::string Verdict::signature() const {
  return stage + "/" + std::string(outcomeName(outcome)) + (fault.empty() ? "" : "/" + fault);
}

// Checks only the layout and stops at the first bad line; whether the routes are right is up to
// checkRoutes. A text with no lines has nothing to object to and goes on to the checker.
std::optional<std::string> malformedReason(std::string_view route) {
  formats::LineReader lines(route);
  int number = 0;
  for (formats::TextLine line; lines.Next(line);) {
    ++number;
    const std::string where = "line " + std::to_string(number);
    // Read as unsigned char, since with a signed char bytes from 0x80 up would be negative and
    // count as control bytes.
    for (unsigned char c : line.text)
      if (c < 0x20 && c != '\t') return where + " holds the control byte " + std::to_string(c);
    // A verdict may stand only on the first line and must match exactly; further down it is held
    // to the columns of a link line.
    if (number == 1 &&
        (line.text == formats::kNoSolutionVerdict || line.text == formats::kNodePathErrorVerdict))
      continue;
    if (line.text.empty()) return where + " is empty";
    if (!isNumberField(formats::Field(line.text, formats::kLinkFirstNode), false) ||
        !isNumberField(formats::Field(line.text, formats::kLinkSecondNode), false))
      return where + " has no node numbers in columns 0-3 and 6-12";
    if (!isNumberField(formats::Field(line.text, formats::kLinkValueStart), true))
      return where + " has no value from column 15";
  }
  return std::nullopt;
}

// Rebuilds the path.dat that fits a route file: it indexes the lines by their first node, then
// follows the second nodes back from the target to node 1. The result is empty for target 1, for a
// target without a line, and when the walk breaks off or comes round in a circle.
std::string expectedPath(std::string_view route, int target) {
  formats::LineReader lines(route);
  std::unordered_map<int, formats::TextLine> lineOf;  // by next hop; the first one counts
  std::unordered_map<int, int> predecessor;
  bool first = true;
  for (formats::TextLine line; lines.Next(line); first = false) {
    if (first && line.text == formats::kNodePathErrorVerdict) return {};
    if (first && line.text == formats::kNoSolutionVerdict) continue;
    const int hop = formats::AtoI(formats::Field(line.text, formats::kLinkFirstNode));
    // emplace does nothing for a node that already has a line, so the predecessor is stored only
    // along with the first line and the two maps stay in step.
    if (lineOf.emplace(hop, line).second)
      predecessor[hop] = formats::AtoI(formats::Field(line.text, formats::kLinkSecondNode));
  }
  std::vector<formats::TextLine> branch;
  std::unordered_set<int> seen;
  // With lines "4 from 1" and "7 from 4", target 7 collects the line of 7, then that of 4, and
  // stops at 1. The seen set ends a walk that would otherwise circle for ever.
  for (int node = target; node != 1; node = predecessor[node]) {
    if (!lineOf.count(node) || !seen.insert(node).second) return {};
    branch.push_back(lineOf[node]);
  }
  std::string text;
  // The branch was collected from the target backwards, so it is written in reverse, from node 1
  // outwards. Lines keep their own endings; one without an ending gets CRLF.
  for (auto it = branch.rbegin(); it != branch.rend(); ++it)
    text.append(it->text).append(it->ending.empty() ? std::string_view("\r\n") : it->ending);
  return text;
}

Verdict judgeNetwork(const Network& net, int target, const JudgeSetup& setup,
                     const fs::path& folder) {
  // The folder belongs to this call and is removed with all its contents at the end, so it must
  // not hold anything worth keeping. What is needed later is kept in the Verdict.
  fs::create_directories(folder);
  formats::WriteFileAtomically(folder / formats::kConditionFile, conditionText(net));
  formats::WriteFileAtomically(folder / kNetworkFile, graphText(net));
  const RunResult run = launch(setup, setup.solver, kNetworkFile, folder);
  Verdict v;
  if (!run.started) {
    v = failed(Outcome::NoAnswer, "qos", "it cannot be started: " + run.startError);
    v.notStarted = true;
  } else if (auto abnormal = abnormalEnd(run, "qos")) {
    v = *abnormal;
  } else {
    const AnswerFile answer = readAnswer(folder / formats::kRouteFile);
    v = checkAnswer(net, run, answer);
    v.answer = answer.text;
  }
  // Set only now, because the branches above replace v as a whole. checkPath then adds the second
  // run to these numbers.
  v.seconds = run.seconds;
  v.peakKb = run.peakKb;
  // The expected path is cut out of route.dat, so the search is judged only against correct
  // routes. v goes in as a copy while its answer is passed by reference, which holds because v is
  // assigned only after the call returns.
  if (v.outcome == Outcome::Correct && setup.search)
    v = checkPath(setup, target, folder, v.answer, v);
  // With an error code remove_all does not throw, so a folder that cannot be removed does not cost
  // the verdict.
  std::error_code ignored;
  fs::remove_all(folder, ignored);
  return v;
}

}  // namespace kestrane::judge
