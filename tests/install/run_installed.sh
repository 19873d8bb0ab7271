#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs an installed copy of the program through one experiment in script mode and checks that
# it used its own installed solvers and read-me files: nothing from the build tree is on the
# path, and the profile and the data files live in a fresh folder.
#   run_installed.sh PREFIX   (PREFIX/bin/kestrane, PREFIX/libexec/kestrane/, PREFIX/share/kestrane/)
set -euo pipefail
prefix=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/run" "$work/home"

fail() { echo "run_installed: $*" >&2; exit 1; }
for f in share/man/man1/kestrane.1.gz share/man/man1/kestrane-qos.1.gz share/man/man1/kestrane-search.1.gz \
         share/man/man1/kestrane-import.1.gz bin/kestrane-import libexec/kestrane/kestrane-import \
         bin/kestrane bin/kestrane-qos bin/kestrane-search libexec/kestrane/qos libexec/kestrane/search \
         bin/kestrane-judge libexec/kestrane/kestrane-judge share/man/man1/kestrane-judge.1.gz \
         share/kestrane/readme_route.txt share/kestrane/readmes.txt \
         share/applications/org.kestrane.Kestrane.desktop share/metainfo/org.kestrane.Kestrane.metainfo.xml \
         share/icons/hicolor/{16x16,32x32,48x48,256x256}/apps/kestrane.png share/icons/hicolor/scalable/apps/kestrane.svg; do
  [[ -e "$prefix/$f" ]] || fail "$f is not installed"
done
[[ ! -e "$prefix/bin/qos" && ! -e "$prefix/bin/search" ]] || fail "a generic solver name in bin/"
[[ -L "$prefix/bin/kestrane-qos" ]] || fail "bin/kestrane-qos is not a link"

cd "$work/run"
env -i PATH=/usr/bin:/bin HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" \
  XDG_RUNTIME_DIR="$work/home" KESTRANE_VIEWER=/bin/true \
  "$prefix/bin/kestrane" --script "$here/installed_experiment.script" >"$work/out.txt" 2>&1 ||
  { cat "$work/out.txt"; fail "the script did not run through"; }

[[ -s route.dat && -s graph.dat && -s path.dat && -s net.png ]] || fail "an experiment file is missing"
python3 - "$prefix" state.json <<'PY'
import json, sys
prefix, dump = sys.argv[1], json.load(open(sys.argv[2]))
launches = dump["launched"]
resolved = {l["program"]: l for l in launches}
def check(ok, what):
    if not ok:
        sys.exit("run_installed: " + what + "\n" + json.dumps(launches, indent=1))
check(resolved["qos.exe"]["resolved"] == prefix + "/libexec/kestrane/qos", "qos is not the installed one")
check(resolved["search.exe"]["resolved"] == prefix + "/libexec/kestrane/search", "search is not the installed one")
readmes = [l["args"][0] for l in launches if l["program"] == "notepad"]
check(readmes == [prefix + "/share/kestrane/readme_route.txt", prefix + "/share/kestrane/readmes.txt"],
      "the read-me files are not the installed ones")
check(all(l["started"] for l in launches), "a program did not start")
moving = sum(1 for n in dump["nodes"] for s in n["slots"] if s["nextHop"])
check(moving > 0, "no packet on the way")
PY
for s in qos search; do
  [[ $(readlink -f "$prefix/bin/kestrane-$s") == $(readlink -f "$prefix/libexec/kestrane/$s") ]] ||
    fail "bin/kestrane-$s does not lead to the installed $s"
done
[[ $(readlink -f "$prefix/bin/kestrane-import") == $(readlink -f "$prefix/libexec/kestrane/kestrane-import") ]] ||
  fail "bin/kestrane-import does not lead to the installed kestrane-import"
# The installed judge passes the installed solvers, the search found beside qos. No memory limit:
# a sanitizer build's solvers reserve more address space than any limit would allow.
(cd "$work/run" && "$prefix/bin/kestrane-judge" "$prefix/libexec/kestrane/qos" --problems 30 --search --memory 0 \
   --quiet --report judge.json >/dev/null) || fail "the installed kestrane-judge did not pass qos"
echo "run_installed: an experiment ran with the copy in $prefix"
