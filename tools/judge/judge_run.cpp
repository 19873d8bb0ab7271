// SPDX-License-Identifier: GPL-3.0-or-later
#include "judge_run.h"

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <functional>
#include <map>
#include <mutex>
#include <stdexcept>
#include <system_error>
#include <thread>

#include "formats/layout.h"
#include "formats/whole_file.h"
#include "interrupt_watch.h"
#include "launch_pool.h"
#include "progress_line.h"
#include "shell_words.h"
#include "shrinker.h"

namespace kestrane::judge {

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Where the problems' folders go: $TMPDIR, else memory (/dev/shm), where the solvers' writes
// and fsyncs cost the least, else /tmp.
std::string scratchParent() {
  // An empty TMPDIR counts as unset, so the scratch folder is not made at the root of the file
  // system.
  const char* tmp = std::getenv("TMPDIR");
  if (tmp && *tmp) return tmp;
  // Making an entry in a folder takes both write and search permission, hence the two bits
  // together. The order matters: /dev/shm is taken whenever it can be used.
  for (const char* dir : {"/dev/shm", "/tmp"})
    if (::access(dir, W_OK | X_OK) == 0) return dir;
  // Reached when neither folder passed the test. /tmp is returned all the same, so that mkdtemp
  // then fails and its error names the place.
  return "/tmp";
}

// A private folder for the problems' folders, removed at the end.
class Scratch {
 public:
  Scratch() {
    std::string pattern = scratchParent() + "/kestrane-judge.XXXXXX";
    // mkdtemp replaces the six X's in the string's own buffer, so `pattern` holds the real name
    // afterwards. If it fails, the constructor throws, the destructor does not run and nothing is
    // removed.
    if (!::mkdtemp(pattern.data()))
      throw std::runtime_error("cannot make a scratch folder in " + pattern + ": " +
                               std::generic_category().message(errno));
    m_path = pattern;
  }
  ~Scratch() {
    // The error_code form of remove_all reports a failed removal here instead of throwing. An
    // exception out of a destructor would end the program, perhaps while another error is on its
    // way up.
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
  }
  const fs::path& path() const { return m_path; }

 private:
  fs::path m_path;
};

// Runs work(0) to work(count - 1) on `jobs` threads; meanwhile this thread calls tick() ten times
// a second. A work that throws stops the others from starting more, and the first error is
// thrown again here.
void runOnThreads(std::size_t count, unsigned jobs, const std::function<void(std::size_t)>& work,
                  const std::function<void()>& tick) {
  std::atomic<std::size_t> next{0};
  std::atomic<bool> stop{false};
  std::mutex mutex;
  std::condition_variable finished;
  // At least one thread and no more than there are works: 8 jobs for 3 works give 3 threads, and 0
  // works give one thread that finds nothing to do and ends.
  std::size_t running = std::min<std::size_t>(std::max(1u, jobs), std::max<std::size_t>(count, 1));
  std::exception_ptr error;
  std::vector<std::thread> threads;
  // `n` keeps the starting value, because threads that have already finished lower `running` while
  // this loop is still starting others.
  for (std::size_t t = 0, n = running; t < n; ++t)
    threads.emplace_back([&] {
      // `next++` hands each index to one thread, without a lock. `stop` is looked at before an
      // index is claimed; a work already under way runs to its end.
      for (std::size_t i; !stop && (i = next++) < count;) {
        try {
          work(i);
        } catch (...) {
          // Several works may throw at about the same time. The lock lets one of them store its
          // exception, and the later ones are dropped.
          std::lock_guard lock(mutex);
          if (!error) error = std::current_exception();
          stop = true;
        }
      }
      // Taken after the thread's last work. `running` is changed and tested under this mutex, so
      // the waiting thread cannot miss the change to zero.
      std::lock_guard lock(mutex);
      --running;
      finished.notify_all();
    });
  {
    std::unique_lock lock(mutex);
    // The wait gives false when 100 ms pass with threads still running, and then a tick is due. A
    // thread that ends early wakes it, but the predicate sends it back to waiting until the last
    // one is done.
    while (!finished.wait_for(lock, std::chrono::milliseconds(100), [&] { return running == 0; })) {
      // tick() may write to the terminal. The lock is let go meanwhile, so that threads can store
      // an error or finish.
      lock.unlock();
      tick();
      lock.lock();
    }
  }
  // Joined before `error` is read and before the locals that the threads hold by reference go
  // away. After the joins no lock is needed.
  for (std::thread& t : threads) t.join();
  if (error) std::rethrow_exception(error);
}

std::string progressText(std::size_t done, std::size_t total,
                         const std::array<std::atomic<std::size_t>, kOutcomeCount>& counts,
                         double elapsed, const char* what) {
  std::string text =
      std::string(what) + " " + std::to_string(done) + " of " + std::to_string(total);
  std::string failures;
  std::size_t failed = 0;
  // Starts at 1, which leaves outcome number 0 out of the failures. Outcomes with a count of zero
  // are not listed.
  for (int o = 1; o < kOutcomeCount; ++o)
    if (const std::size_t n = counts[static_cast<std::size_t>(o)]) {
      failed += n;
      failures += (failures.empty() ? "" : ", ") +
                  std::string(outcomeName(static_cast<Outcome>(o))) + " " + std::to_string(n);
    }
  text += failed ? ", failed " + std::to_string(failed) + " (" + failures + ")" : ", none failed";
  text += ", " + clockText(elapsed);
  // The estimate takes the mean time so far for the rest: 250 of 1000 done in 10 s gives 10 / 250
  // * 750, about 30 s left. With nothing done it would divide by zero, and with all done there is
  // nothing to estimate.
  if (done > 0 && done < total)
    text += ", about " +
            clockText(elapsed / static_cast<double>(done) * static_cast<double>(total - done)) +
            " left";
  return text;
}

// Keeps the sizes and the verdict but not the network, which would cost memory for every problem
// of a long run. shrinkAll makes the network again from the index.
ProblemResult resultOf(const GeneratedProblem& p, const Verdict& v) {
  ProblemResult r;
  r.index = p.index;
  r.className = p.className;
  r.family = p.family;
  r.nodes = p.network.nodeCount;
  r.links = p.network.links.size();
  r.outcome = v.outcome;
  r.stage = v.stage;
  r.fault = v.fault;
  if (v.outcome != Outcome::Correct) r.reason = v.reason;  // a million "correct" say nothing
  r.milliseconds = v.seconds * 1000;
  r.peakKb = v.peakKb;
  return r;
}

// The same four parts as in signature(), joined by dashes instead of slashes, so that the name is
// a single folder and not a path of several.
std::string folderName(const ShrunkFailure& s) {
  return s.className + "-" + s.stage + "-" + std::string(outcomeName(s.outcome)) +
         (s.fault.empty() ? "" : "-" + s.fault);
}

std::string reasonText(const ShrunkFailure& s, const ShrinkResult& shrunk,
                       const GeneratedProblem& origin, const JudgeSettings& settings) {
  // The network file goes last and without a folder, so the command works when it is run inside
  // the failure's own folder.
  std::vector<std::string> command{settings.solver.program};
  command.insert(command.end(), settings.solver.args.begin(), settings.solver.args.end());
  command.push_back(kNetworkFile);
  std::string text = "kestrane-judge, seed " + std::to_string(settings.seed) + ": problem " +
                     std::to_string(origin.index) + " (" + origin.className + ", " + origin.family +
                     ", " + std::to_string(s.fromNodes) + " nodes, " + std::to_string(s.fromLinks) +
                     " links), shrunk to " + std::to_string(s.nodes) + " nodes and " +
                     std::to_string(s.links) + " links" +
                     (s.complete ? "" : " before the time to shrink ran out") + ".\n";
  text += "The " + s.stage + " program: " + std::string(outcomeName(s.outcome)) +
          (s.fault.empty() ? "" : " (" + s.fault + ")") + ": " + s.reason + "\n";
  if (!shrunk.verdict.details.empty()) text += shrunk.verdict.details + "\n";
  text += "To run it again, in this folder:\n  " + shellWords(command) + "\n";
  // The second command is given just the target as its argument, and appears when the settings
  // have a search program.
  if (settings.searchCommand)
    text +=
        "  " + shellWords({settings.searchCommand->program, std::to_string(shrunk.target)}) + "\n";
  return text;
}

ShrunkFailure writeShrunk(const fs::path& root, const ShrinkResult& shrunk,
                          const GeneratedProblem& origin, const JudgeSettings& settings) {
  ShrunkFailure s;
  s.className = origin.className;
  s.stage = shrunk.verdict.stage;
  s.outcome = shrunk.verdict.outcome;
  s.fault = shrunk.verdict.fault;
  s.reason = shrunk.verdict.reason;
  s.from = origin.index;
  s.fromNodes = origin.network.nodeCount;
  s.fromLinks = origin.network.links.size();
  s.nodes = shrunk.network.nodeCount;
  s.links = shrunk.network.links.size();
  s.complete = shrunk.complete;
  s.tries = shrunk.tries;
  s.folder = folderName(s);
  const fs::path dir = root / s.folder;
  // An existing folder is accepted, so a later run can write over the files of an earlier one with
  // the same name.
  fs::create_directories(dir);
  formats::WriteFileAtomically(dir / formats::kConditionFile, conditionText(shrunk.network));
  formats::WriteFileAtomically(dir / kNetworkFile, graphText(shrunk.network));
  // The solver's answers, or none: an answer from an earlier judging would mislead.
  for (const auto& [name, text] : {std::pair{formats::kRouteFile, &shrunk.verdict.answer},
                                   std::pair{formats::kPathFile, &shrunk.verdict.path}}) {
    std::error_code ignored;
    // In the search stage an empty route file is written as a file, not removed. Elsewhere an
    // empty text means no file, and a missing file is no error.
    if (text->empty() && !(name == formats::kRouteFile && s.stage == "search"))
      fs::remove(dir / name, ignored);
    else
      formats::WriteFileAtomically(dir / name, *text);
  }
  formats::WriteFileAtomically(dir / "reason.txt", reasonText(s, shrunk, origin, settings));
  return s;
}

// The first failure of each kind to shrink: the smallest problem that fails that way.
std::vector<const ProblemResult*> failuresToShrink(const std::vector<ProblemResult>& results) {
  std::map<std::string, const ProblemResult*> first;
  for (const ProblemResult& r : results) {
    if (r.outcome == Outcome::Correct) continue;
    // A new signature gives a null pointer in the map, which the test below takes as "no best
    // yet". The reference lets the assignment change the map's entry. The pointers lead into
    // `results`, which must neither move nor go away while they are in use.
    const ProblemResult*& best = first[r.signature()];
    if (!best || shrinksFirst(r.nodes, r.links, r.index, best->nodes, best->links, best->index))
      best = &r;
  }
  std::vector<const ProblemResult*> out;
  // The map is sorted by its key, so the list, and later RunReport::shrunk, comes out in the order
  // of the signatures.
  for (const auto& [signature, r] : first) out.push_back(r);
  return out;
}

}  // namespace

std::string ProblemResult::signature() const {
  // For example class/stage/outcome, with /fault at the end when there is one. The class must stay
  // first: shrinkOne cuts it off by its length.
  return className + "/" + stage + "/" + std::string(outcomeName(outcome)) +
         (fault.empty() ? "" : "/" + fault);
}

std::string ShrunkFailure::signature() const {
  return className + "/" + stage + "/" + std::string(outcomeName(outcome)) +
         (fault.empty() ? "" : "/" + fault);
}

bool shrinksFirst(int aNodes, std::size_t aLinks, std::size_t aIndex, int bNodes,
                  std::size_t bLinks, std::size_t bIndex) {
  // Compares nodes first, then links, then index: 5 nodes with 9 links goes before 6 nodes with 4
  // links. The index settles equal sizes, so the choice does not depend on the order of the
  // results.
  return std::tie(aNodes, aLinks, aIndex) < std::tie(bNodes, bLinks, bIndex);
}

namespace {

// What both phases of a run share.
struct RunContext {
  // The references are to locals and parameters of judgeProblems, so a RunContext must not outlive
  // that call.
  const JudgeSettings& settings;
  const ProblemSpace& space;
  const JudgeSetup& setup;
  const fs::path& scratch;
  const InterruptWatch& interrupts;
  unsigned jobs;
  ProgressLine& progress;
  // Set once for both phases, so the time shown while shrinking includes the judging.
  Clock::time_point start;
  double elapsed() const { return std::chrono::duration<double>(Clock::now() - start).count(); }
};

std::vector<ProblemResult> judgeAll(const RunContext& run, std::size_t begin, std::size_t end) {
  // Full size from the start: slot i belongs to problem begin + i (with begin 100, slot 3 is
  // problem 103), so threads write to different slots without a lock and the order is that of the
  // index. `end` must not be below `begin`, as the unsigned difference would wrap round.
  std::vector<ProblemResult> results(end - begin);
  std::array<std::atomic<std::size_t>, kOutcomeCount> counts{};
  std::atomic<std::size_t> done{0};
  runOnThreads(
      end - begin, run.jobs,
      [&](std::size_t i) {
        run.interrupts.check();
        // The index is part of the folder's name, so problems judged at the same time do not share
        // files.
        const GeneratedProblem p = generateProblem(run.space, begin + i);
        const Verdict v = judgeNetwork(p.network, p.target, run.setup,
                                       run.scratch / ("problem-" + std::to_string(p.index)));
        run.interrupts.check();  // its solver was killed: no verdict
        // A program that cannot be started is no failure of the problem. The error ends the whole
        // run through runOnThreads.
        if (v.notStarted) throw std::runtime_error("cannot start " + v.stage + ": " + v.reason);
        results[i] = resultOf(p, v);
        // Counted before `done`. The progress line reads `done` first, so the failures it shows
        // are not behind the number judged.
        ++counts[static_cast<std::size_t>(v.outcome)];
        ++done;
      },
      [&] { run.progress.show(progressText(done, end - begin, counts, run.elapsed(), "judged")); });
  return results;
}

// The failure shrunk; one that fails otherwise when run again is kept as first seen.
ShrinkResult shrinkOne(const RunContext& run, const GeneratedProblem& p, const ProblemResult& r) {
  const Verdict v = judgeNetwork(p.network, p.target, run.setup,
                                 run.scratch / ("again-" + std::to_string(p.index)));
  // The answer if the second run does not agree: the network as generated, not complete, after 0
  // tries.
  ShrinkResult shrunk{p.network, p.target, v, false, 0};
  // The verdict's signature has no class, so the class and its slash are cut from the result's:
  // for "times-max-0-1/..." that is 13 + 1 characters.
  if (v.signature() == r.signature().substr(p.className.size() + 1))
    return shrinkFailure(p.network, p.target, v, run.setup,
                         run.scratch / ("shrink-" + std::to_string(p.index)),
                         run.settings.shrinkSeconds);
  // Puts back the four parts that give the failure its name, so that it is reported as the kind it
  // was chosen for.
  shrunk.verdict.outcome = r.outcome;
  shrunk.verdict.stage = r.stage;
  shrunk.verdict.fault = r.fault;
  shrunk.verdict.reason = r.reason;
  return shrunk;
}

std::vector<ShrunkFailure> shrinkAll(const RunContext& run,
                                     const std::vector<const ProblemResult*>& failures,
                                     const fs::path& shrunkRoot) {
  std::vector<ShrunkFailure> shrunk(failures.size());
  std::atomic<std::size_t> count{0};
  runOnThreads(
      failures.size(), run.jobs,
      [&](std::size_t i) {
        run.interrupts.check();
        // The same space and index give the same problem again, which is why the result had to
        // keep no more than the index.
        const GeneratedProblem p = generateProblem(run.space, failures[i]->index);
        const ShrinkResult result = shrinkOne(run, p, *failures[i]);
        run.interrupts.check();
        shrunk[i] = writeShrunk(shrunkRoot, result, p, run.settings);
        ++count;
      },
      [&] {
        run.progress.show("shrinking " + std::to_string(count) + " of " +
                          std::to_string(failures.size()) + " kinds of failure, " +
                          clockText(run.elapsed()));
      });
  return shrunk;
}

}  // namespace

RunReport judgeProblems(const JudgeSettings& settings, std::size_t begin, std::size_t end,
                        const fs::path& shrunkRoot, bool showProgress) {
  // Declared first, so destroyed last: the folder is removed after the launch pool's destructor
  // has waited for its helpers.
  const Scratch scratch;
  const ProblemSpace space = settings.space();
  ProcessGroups groups;
  const unsigned jobs = settings.jobs ? settings.jobs : usableCores();
  // The pool forks, and a fork copies just the calling thread; a lock held by another thread at
  // that moment would stay locked in the helper.
  LaunchPool launches(jobs);  // before the first thread
  JudgeSetup setup = settings.setup();
  // `setup` holds plain pointers to `groups` and `launches`. Both are declared before it and so
  // outlive it.
  setup.groups = &groups;
  setup.launches = &launches;
  const InterruptWatch interrupts(groups);
  ProgressLine progress(showProgress);
  const RunContext run{settings,   space, setup,    scratch.path(),
                       interrupts, jobs,  progress, Clock::now()};
  RunReport report;
  report.results = judgeAll(run, begin, end);
  // The pointers from failuresToShrink lead into report.results, which is already in its final
  // place and is not changed while they are used.
  report.shrunk = shrinkAll(run, failuresToShrink(report.results), shrunkRoot);
  progress.clear();
  report.seconds = run.elapsed();
  return report;
}

}  // namespace kestrane::judge
