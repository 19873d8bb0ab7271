#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Problems judged a second: kestrane-judge with qos against a plain shell loop that runs the
same problems and `qos --check` one after another (loop.sh), in three pairs:

  all cores  the loop beside `kestrane-judge --jobs NPROC`, neither pinned;
  one core   both pinned (taskset) to the quietest core, the judge with --jobs 1;
             these four in one rotation (A B C D, B C D A, ...);
  quiet N    both pinned to the N quietest cores (/proc/stat over half a second), chosen afresh
             before each repetition after waiting up to WAIT_SECONDS for them to be quiet, the
             two in alternating order: the row that shows what N free cores give. How much of
             those cores other programs took during each run (their busy time less the run's own
             processor time) is printed and noted in the row.

Each pair is a row of the bench table: the loop's time over the judge's, repetition by
repetition (the judge's rate over the loop's), with the judge's problems a second as its figure.

usage: rate.py BUILD_DIR PROBLEMS_DIR PROBLEMS REPS QUIET_CORES WORK WAIT_SECONDS"""
import os
import statistics
import sys
import time

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, ".."))
sys.path.insert(0, os.path.join(here, "..", "solvers"))
import benchrows  # noqa: E402
import rotate  # noqa: E402

SEED = 2027
# A core is quiet when other programs keep it busy at most this share of the time.
QUIET = float(os.environ.get("JUDGE_BENCH_QUIET", "0.10"))


def cpu_times():
    """{cpu number: (busy, total)} jiffies from /proc/stat."""
    times = {}
    with open("/proc/stat") as f:
        for line in f:
            name, *fields = line.split()
            if name.startswith("cpu") and name != "cpu":
                values = [int(x) for x in fields]
                idle = values[3] + values[4]  # idle and iowait
                times[int(name[3:])] = (sum(values) - idle, sum(values))
    return times


def busy_share(seconds, cpus):
    """{cpu: share of the time it was busy} over the next `seconds`."""
    before = cpu_times()
    time.sleep(seconds)
    after = cpu_times()
    share = {}
    for cpu in cpus:
        total = after[cpu][1] - before[cpu][1]
        share[cpu] = (after[cpu][0] - before[cpu][0]) / total if total else 1.0
    return share


def quiet_cores(count, budget):
    """The `count` least busy of the cores this process may run on, waiting up to `budget`
    seconds for a moment when they are under QUIET busy on average; and their mean busy share."""
    allowed = sorted(os.sched_getaffinity(0))
    deadline = time.monotonic() + budget
    best = None
    while True:
        share = busy_share(0.5, allowed)
        chosen = sorted(sorted(allowed, key=lambda c: share[c])[:count])
        busy = statistics.mean(share[c] for c in chosen)
        if best is None or busy < best[1]:
            best = (chosen, busy)
        if busy <= QUIET or time.monotonic() >= deadline:
            return best


def run_on(argv, cwd, cpus=None):
    """Runs argv (pinned to cpus, when given): its wall time, and the share of those cores that
    other programs took meanwhile (their busy time less this run's own processor time)."""
    if cpus:
        argv = ["taskset", "-c", ",".join(map(str, cpus))] + argv
    before = cpu_times()
    wall, status, usage = rotate.run_silently(argv, cwd)
    after = cpu_times()
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit("rate.py: %s failed" % " ".join(argv))
    if not cpus:
        return wall, None
    hz = os.sysconf("SC_CLK_TCK")
    busy = sum(after[c][0] - before[c][0] for c in cpus) / hz
    total = sum(after[c][1] - before[c][1] for c in cpus) / hz
    own = usage.ru_utime + usage.ru_stime
    return wall, max(0.0, busy - own) / total if total else 0.0


def judge_command(build, work, problems, jobs):
    return [os.path.join(build, "kestrane-judge"), os.path.join(build, "qos"),
            "--problems", str(problems), "--seed", str(SEED), "--quiet", "--jobs", str(jobs),
            "--report", os.path.join(work, "report.json"), "--shrunk", os.path.join(work, "shrunk")]


def pairs_in_rotation(build, work, loop, problems, reps, one):
    """The all-cores and one-core pairs: {name: [wall times]} in one rotation."""
    cores = len(os.sched_getaffinity(0))
    commands = {"loop-all": (loop, None), "judge-all": (judge_command(build, work, problems, cores), None),
                "loop-one": (loop, one), "judge-one": (judge_command(build, work, problems, 1), one)}
    names = list(commands)
    for name in names:  # warm-up
        run_on(commands[name][0], work, commands[name][1])
    times = {name: [] for name in names}
    for order in rotate.rotation(names, reps):
        for name in order:
            times[name].append(run_on(commands[name][0], work, commands[name][1])[0])
    return times


def quiet_pair(build, work, loop, problems, reps, count, budget):
    """The loop and the judge with --jobs COUNT on the COUNT quietest cores, chosen afresh before
    each repetition (waiting up to `budget` s for them to be quiet), the two in alternating order.
    Returns the times, the cores of each repetition and the others' share during each run."""
    judge = judge_command(build, work, problems, count)
    times = {"loop": [], "judge": []}
    cores, others = [], {"loop": [], "judge": []}
    for r in range(reps):
        chosen, _ = quiet_cores(count, budget)
        cores.append(chosen)
        for name in (["loop", "judge"] if r % 2 == 0 else ["judge", "loop"]):
            wall, other = run_on(loop if name == "loop" else judge, work, chosen)
            times[name].append(wall)
            others[name].append(other)
    return times, cores, others


def main(build, problems_dir, problems, reps, quiet_count, work, budget):
    loop = ["/bin/bash", os.path.join(here, "loop.sh"), os.path.join(build, "qos"), problems_dir]
    cores = len(os.sched_getaffinity(0))
    quiet_count = min(quiet_count, cores)
    os.environ["TMPDIR"] = work  # the judge's folders, beside the loop's
    one = quiet_cores(1, 0)[0]
    load_before = os.getloadavg()[0]
    times = pairs_in_rotation(build, work, loop, problems, reps, one)
    load_pairs = [load_before, os.getloadavg()[0]]
    quiet, quiet_sets, others = quiet_pair(build, work, loop, problems, reps, quiet_count, budget)
    load_quiet = [load_pairs[1], os.getloadavg()[0]]

    print("kestrane-judge against a shell loop of qos and qos --check, %d problems, %d cores, "
          "%d repetitions, load average %.1f before, %.1f after"
          % (problems, cores, reps, load_pairs[0], load_quiet[1]))
    rows = [("all", "all %d cores, -j %d" % (cores, cores), times["loop-all"], times["judge-all"],
             load_pairs, "rotation", None, ""),
            ("one", "one core (%d), -j 1, pinned" % one[0], times["loop-one"], times["judge-one"],
             load_pairs, "rotation", None, "")]
    judge_other = others["judge"]
    quiet_reps = sum(1 for o in judge_other if o <= QUIET)
    note = ("%d quietest cores chosen afresh before each repetition (waiting up to %.0f s for "
            "them to be under %.0f %% busy); other programs took %s %% of them during the "
            "judge's runs (%d of %d repetitions under %.0f %%), %s %% during the loop's"
            % (quiet_count, budget, 100 * QUIET,
               "/".join("%.0f" % (100 * x) for x in benchrows.spread(judge_other)), quiet_reps,
               reps, 100 * QUIET,
               "/".join("%.0f" % (100 * x) for x in benchrows.spread(others["loop"]))))
    rows.append(("quiet", "%d quietest cores, -j %d, pinned" % (quiet_count, quiet_count),
                 quiet["loop"], quiet["judge"], load_quiet, "alternating", ">= 10", note))
    # The same row from only the repetitions whose judge run had its cores to itself.
    calm = [r for r in range(reps) if judge_other[r] <= QUIET]
    if calm:
        rows.append(("quiet-only", "the same, its %d of %d runs with others under %.0f %%"
                     % (len(calm), reps, 100 * QUIET), [quiet["loop"][r] for r in calm],
                     [quiet["judge"][r] for r in calm], load_quiet, "alternating", ">= 10", ""))
    for key, title, loop_t, judge_t, load, order, target, row_note in rows:
        ratios = benchrows.paired_ratios(loop_t, judge_t)
        rates = [problems / t for t in judge_t]
        print("%-44s loop %6.2f s  judge %6.2f s  %7.1f problems/s  ratio %.2f %.2f %.2f"
              % (title, statistics.median(loop_t), statistics.median(judge_t),
                 statistics.median(rates), *benchrows.spread(ratios)))
        benchrows.add("judge.jsonl", "judge/" + key, "judge", "judge rate / loop rate, " + title,
                      ratios, "loop time / judge time", values=rates, unit="problems/s",
                      target=target, load=load, order=order, note=row_note, build=build)
    print("quiet cores of each repetition: %s" % "; ".join(",".join(map(str, c)) for c in quiet_sets))
    print(note)
    print("target: at least 10 x the loop's rate on 8 cores")


if __name__ == "__main__":
    b, d, n, r, q, w, budget = sys.argv[1:8]
    main(os.path.abspath(b), d, int(n), int(r), int(q), w, float(budget))
