#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Reading the routes in the real window under Xvfb, driven with xdotool: an experiment through
# the menus and the search setup dialog, then hover over node 7 (tooltip), a click on it (the
# highlight of its path), the wheel (zoom), a drag on empty space (pan), Space (pause and
# resume), a right click (the view's context menu) and a bar item that opens a dialog (not left
# highlighted); first without a window manager, then
# under openbox. READING_SHOT=FILE.png keeps the screenshots with the highlight (the one under
# openbox as FILE-openbox.png, the context menu as FILE-menu.png).
set -euo pipefail
exe=$1
fail() { echo "x11 reading: $*"; cat "$work/app.log" 2>/dev/null || true; exit 1; }
source "$(dirname "$0")/x11_waits.sh"
x11_scratch

# The layout of node 7, from script mode with the same network: placement repeats its layouts.
mkdir -p "$work/script" "$work/run" "$work/config" "$work/home"
export XDG_CONFIG_HOME=$work/config HOME=$work/home QOS_SEED=3
printf 'command 132\nclick 1017\nwait-solver\ncommand 32774\nexport-graphml net.graphml\n' \
  >"$work/script/s"
(cd "$work/script" && "$exe" --script s >/dev/null 2>&1) || fail "script mode did not run"
node7=$(grep -A2 '<node id="7">' "$work/script/net.graphml" | sed -n 's/.*<data key="[xy]">\([0-9]*\)<.*/\1/p')
read -r nx ny <<<"$(echo $node7)"
[[ -n "$nx" && -n "$ny" ]] || fail "no position for node 7"

start_display() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  pids=()
  rm -f "$work/display"
  exec 3>"$work/display"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -noreset >"$work/xvfb.log" 2>&1 &
  pids+=($!)
  exec 3>&-
  await 30 "Xvfb did not start" test -s "$work/display"
  export DISPLAY=:$(cat "$work/display")
  unset WAYLAND_DISPLAY QT_QPA_PLATFORM
}

shot() { import -window root "$work/$1.png"; }
changed() { compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1 | sed 's/[^0-9].*//' || true; }
# A screenshot that differs from `base` by more than `min` pixels.
differs() { shot "$2"; (($(changed "$1" "$2") > $3)); }
tooltip_pixels() {
  convert "$work/$1.png" -crop 200x150+"$cx"+"$((cy + 10))" -format %c histogram:info:- |
    awk '/#FFFFDC|#FFFFE1|#FFFFDD/ {n += $1} END {print n + 0}'
}
# Where a window's client area begins on the screen (xdotool's geometry counts a window
# manager's title bar twice), and its size.
origin() { xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF} END {print x, y}'; }
size() { xwininfo -id "$1" | awk '/Width:/ {w = $NF} /Height:/ {h = $NF} END {print w, h}'; }
settled() { [[ "$(origin "$1")" == "$(sleep 0.1; origin "$1")" ]]; }

# Until the program has drawn what the events sent so far ask for. Caps Lock goes on and off:
# the X server's notices of it reach the program behind those events, and the lock panes are
# drawn with the view, in the same window; so once the pane has lit up and gone out, the view
# shows the rest. The lock panes lie at the right of the status bar.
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

run_pass() {
pass=$1
rm -rf "$work/run" && mkdir -p "$work/run" && cd "$work/run"
"$exe" >"$work/app.log" 2>&1 &
app_pid=$!
pids+=($app_pid)
await 60 "no window titled Kestrane" shown '^Kestrane'
win=$(window_named '^Kestrane')
activate() {
  if [[ $pass == openbox ]]; then xdotool windowactivate --sync "$win"; else xdotool windowfocus --sync "$win"; fi
  await 30 "the main window did not take the keyboard" focused "$win"
}
activate
menu_item alt+r r
await 30 "the search setup dialog did not open" shown '経路探索用'
dlg=$(window_named '経路探索用')
await 30 "the search setup dialog did not take the keyboard" focused "$dlg"
await 30 "the search setup dialog did not settle in its place" settled "$dlg"
read -r dx dy <<<"$(origin "$dlg")"
# 実行 at (101, 307) 50 x 14 dialog units, 7 x 13 pixels per 4 x 8 units.
xdotool mousemove $((dx + 220)) $((dy + 510)) click 1
await 60 "the solver wrote no route.dat" test -s route.dat
await 30 "the search setup dialog did not close" gone '経路探索用'
activate
read -r wx wy <<<"$(origin "$win")"
read -r ww wh <<<"$(size "$win")"
# An item of the bar that opens a dialog does not stay highlighted while the dialog is open.
bar_shot() { import -window root -crop "${ww}x16+${wx}+${wy}" "$work/$1.png"; }
bar_shot bar-before
xdotool key alt+c
await 30 "the 実行状態 dialog did not open" shown '実行状態'
bar_shot bar-during
(($(changed bar-before bar-during) == 0)) || fail "解法状況 stayed highlighted while its dialog was open"
xdotool key Escape
await 30 "the 実行状態 dialog did not close" gone '実行状態'
activate
# A click gives the view the keyboard (Space is the view's).
xdotool mousemove $((wx + 1150)) $((wy + 800)) click 1
xdotool key alt+n
menu_item alt+p s
drawn
shot placed
# The view begins at the first white row below the menu bar.
top=$(convert "$work/placed.png" -crop 1x80+$((wx + 3))+"$wy" txt:- |
  awk -F'[:, ]+' '/#FFFFFF/ {print $2; exit}')
[[ -n "$top" ]] || fail "no view below the menu bar"
cx=$((wx + nx + 7)); cy=$((wy + top + ny + 7))

xdotool mousemove $((cx - 1)) "$cy"; xdotool mousemove "$cx" "$cy"
tooltip_drawn() { tooltip_shown && shot hover && (($(tooltip_pixels hover) > 2000)); }
poll 30 tooltip_drawn || true   # the figure is checked below, with the others
xdotool key space   # pause, so that only the tooltip differs
drawn
shot paused1; sleep 0.6; shot paused2
(( $(changed paused1 paused2) == 0 )) || fail "Space did not pause the packets"
xdotool key space
await 30 "Space did not resume the packets" differs paused2 resumed 50
tooltip=$(tooltip_pixels hover)

xdotool click 1
xdotool key space   # paused again: the screenshots compare the picture alone
drawn
shot selected
highlight=$(convert "$work/selected.png" -format %c histogram:info:- |
  awk -F'[(),]' '$2 > 200 && $3 > 110 && $3 < 190 && $4 < 110 {n += $1} END {print n + 0}')
if [[ ${READING_SHOT:-} ]]; then
  if [[ $pass == bare ]]; then cp "$work/selected.png" "$READING_SHOT"; else cp "$work/selected.png" "${READING_SHOT%.png}-$pass.png"; fi
fi

xdotool mousemove 500 420 click --repeat 4 --delay 20 4
drawn
shot zoomed
xdotool mousemove 1100 850 mousedown 1 mousemove 1050 820 mousemove 1000 800 mouseup 1
drawn
shot panned
xdotool mousemove 1100 900 click 3
# Both are checked below, with the other figures.
poll 30 menu_shown && poll 30 differs panned menu 5000 || true
[[ ${READING_SHOT:-} && $pass == bare ]] && cp "$work/menu.png" "${READING_SHOT%.png}-menu.png"
xdotool key Escape

echo "$pass: tooltip pixels: $tooltip, highlight pixels: $highlight," \
  "changed by the wheel: $(changed selected zoomed), by the drag: $(changed zoomed panned)," \
  "by the context menu: $(changed panned menu)"
(( tooltip > 2000 )) || fail "no tooltip over node 7"
(( highlight > 500 )) || fail "no highlight of the path"
(( $(changed selected zoomed) > 10000 )) || fail "the wheel did not zoom"
(( $(changed zoomed panned) > 10000 )) || fail "the drag did not pan"
(( $(changed panned menu) > 5000 )) || fail "the right click opened no menu"
kill -0 "$app_pid" || fail "the program ended early"
}

start_display
run_pass bare
start_display
openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
await 30 "openbox did not start" wm_ready
run_pass openbox
echo "x11 reading: ok"
