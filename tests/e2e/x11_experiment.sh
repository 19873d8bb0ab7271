#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# An experiment in the real window under Xvfb, driven with xdotool: a folder saved in script mode
# is opened with --experiment, node 7 is dragged by its icon to a new place, the view's context
# menu saves the experiment (実験を保存), and the saved position is the one dragged to; then
# 実行後に自動配置 is ticked and a run from the context menu (同じネットワークで再実行) places
# the same network at once. EXPERIMENT_SHOT=FILE.png keeps the screenshot after the drag (and
# the context menu as FILE-menu.png).
set -euo pipefail
exe=$1
fail() { echo "x11 experiment: $*"; cat "$work/app.log" 2>/dev/null || true; exit 1; }
source "$(dirname "$0")/x11_waits.sh"
x11_scratch

mkdir -p "$work/exp" "$work/config" "$work/home"
export XDG_CONFIG_HOME=$work/config HOME=$work/home
printf 'command 132\nclick 1017\nwait-solver\ncommand 32774\nsave-experiment\n' >"$work/exp/s"
(cd "$work/exp" && QOS_SEED=3 "$exe" --script s >/dev/null 2>&1) || fail "script mode did not run"
# A node's saved position, from the manifest.
position() {
  /usr/bin/python3 -c 'import json, sys
for p in json.load(open(sys.argv[1]))["nodes"]:
    if p["n"] == int(sys.argv[2]): print(p["x"], p["y"])' "$work/exp/kestrane-experiment.json" "$1"
}
read -r nx ny <<<"$(position 7)"
[[ -n "$nx" && -n "$ny" ]] || fail "no position for node 7"
saved_at() { [[ "$(position 7)" == "$1" ]]; }

rm -f "$work/display"
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -noreset >"$work/xvfb.log" 2>&1 &
pids+=($!)
exec 3>&-
await 30 "Xvfb did not start" test -s "$work/display"
export DISPLAY=:$(cat "$work/display")
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

shot() { import -window root "$work/$1.png"; }
changed() { compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1 | sed 's/[^0-9].*//' || true; }
origin() { xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF} END {print x, y}'; }
size() { xwininfo -id "$1" | awk '/Width:/ {w = $NF} /Height:/ {h = $NF} END {print w, h}'; }
pixel() { convert "$work/$1.png" -crop 1x1+"$2"+"$3" txt:- | grep -o '#[0-9A-F]\{6\}' | head -n 1; }
# Until the program has drawn what the events so far ask for: the Caps Lock pane lights up and
# goes out again behind them (see x11_reading.sh).
lock_shot() { import -window root -crop 200x20+$((wx + ww - 200))+$((wy + wh - 20)) "$work/$1.png"; }
drawn() {
  lock_shot locks-off
  xdotool key Caps_Lock
  lit() { lock_shot locks-on; (($(changed locks-off locks-on) > 10)); }
  await 30 "the Caps Lock pane did not light up" lit
  xdotool key Caps_Lock
  unlit() { lock_shot locks-again; (($(changed locks-off locks-again) == 0)); }
  await 30 "the Caps Lock pane stayed lit" unlit
}

cd "$work"
"$exe" --experiment "$work/exp" >"$work/app.log" 2>&1 &
app_pid=$!
pids+=($app_pid)
await 60 "no window titled Kestrane" shown '^Kestrane'
win=$(window_named '^Kestrane')
xdotool windowfocus --sync "$win"
await 30 "the main window did not take the keyboard" focused "$win"
read -r wx wy <<<"$(origin "$win")"
read -r ww wh <<<"$(size "$win")"
drawn
shot opened
top=$(convert "$work/opened.png" -crop 1x80+$((wx + 3))+"$wy" txt:- |
  awk -F'[:, ]+' '/#FFFFFF/ {print $2; exit}')
[[ -n "$top" ]] || fail "no view below the menu bar"
# Node 7's icon: a black ring one pixel below its top edge, where the experiment put it.
ix=$((wx + nx)); iy=$((wy + top + ny))
[[ "$(pixel opened $((ix + 7)) $((iy + 1)))" == "#000000" ]] || fail "node 7 is not where the experiment saved it"

# The drag, in steps as a hand makes it; the icon follows the pointer by as much.
mx=140; my=90
xdotool mousemove $((ix + 7)) $((iy + 7)) mousedown 1
for step in 1 2 3 4 5; do xdotool mousemove $((ix + 7 + mx * step / 5)) $((iy + 7 + my * step / 5)); done
xdotool mouseup 1
drawn
shot dragged
[[ ${EXPERIMENT_SHOT:-} ]] && cp "$work/dragged.png" "$EXPERIMENT_SHOT"
[[ "$(pixel dragged $((ix + mx + 7)) $((iy + my + 1)))" == "#000000" ]] || fail "node 7's icon did not follow the drag"
(($(changed opened dragged) > 200)) || fail "the drag changed nothing on the screen"

# The context menu: 実験を保存 is its second entry.
xdotool mousemove $((wx + 1150)) $((wy + 850)) click 3
await 30 "the right click opened no menu" menu_shown
shot menu
[[ ${EXPERIMENT_SHOT:-} ]] && cp "$work/menu.png" "${EXPERIMENT_SHOT%.png}-menu.png"
xdotool key Down Down Return
await 30 "the context menu stayed open" menu_closed
await 30 "実験を保存 did not save node 7 where it was dragged" saved_at "$((nx + mx)) $((ny + my))"

# 実行後に自動配置 (the fifth entry the keys reach: ソルバーを止める is off while nothing runs),
# then 同じネットワークで再実行 (the fourth): the run ends and
# the same network is placed anew, so node 7 leaves the place it was dragged to.
xdotool mousemove $((wx + 1150)) $((wy + 850)) click 3
await 30 "the right click opened no menu" menu_shown
xdotool key Down Down Down Down Down Return
await 30 "the context menu stayed open" menu_closed
cp "$work/exp/graph.dat" "$work/graph.before"
xdotool mousemove $((wx + 1150)) $((wy + 850)) click 3
await 30 "the right click opened no menu" menu_shown
xdotool key Down Down Down Down Return
await 30 "the context menu stayed open" menu_closed
moved_away() { drawn; shot placed; [[ "$(pixel placed $((ix + mx + 7)) $((iy + my + 1)))" != "#000000" ]]; }
await 60 "the run was not placed at once" moved_away
cmp -s "$work/graph.before" "$work/exp/graph.dat" || fail "the rerun gave another network"
kill -0 "$app_pid" || fail "the program ended early"
echo "x11 experiment: ok (drag changed $(changed opened dragged) pixels)"
