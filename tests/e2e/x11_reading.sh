#!/usr/bin/env bash
# Reading the routes in the real window under Xvfb, driven with xdotool: an experiment through
# the menus and the search setup dialog, then hover over node 7 (tooltip), a click on it (the
# highlight of its path), the wheel (zoom), a drag on empty space (pan), Space (pause and
# resume) and a right click (the view's context menu); first without a window manager, then
# under openbox. READING_SHOT=FILE.png keeps the screenshots with the highlight (the one under
# openbox as FILE-openbox.png, the context menu as FILE-menu.png).
set -euo pipefail
exe=$1
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "x11 reading: $*"; cat "$work/app.log" 2>/dev/null || true; exit 1; }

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
  for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.1; done
  [[ -s "$work/display" ]] || fail "Xvfb did not start"
  export DISPLAY=:$(cat "$work/display")
  unset WAYLAND_DISPLAY QT_QPA_PLATFORM
}

shot() { import -window root "$work/$1.png"; }
# The first visible window whose name matches, polled every 0.1 s up to `tries` times. A search
# walks the window tree, and a window that closes meanwhile (a window manager's frame, a
# tooltip) fails that walk with BadWindow, so a failed walk is simply tried again.
find_window() {
  local id
  for ((t = 0; t < $2; t++)); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1) || true
    [[ -n "$id" ]] && { echo "$id"; return 0; }
    sleep 0.1
  done
}
changed() { compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1 | sed 's/[^0-9].*//' || true; }

run_pass() {
pass=$1
rm -rf "$work/run" && mkdir -p "$work/run" && cd "$work/run"
"$exe" >"$work/app.log" 2>&1 &
app_pid=$!
pids+=($app_pid)
win=$(find_window '^Kestrane' 300)
[[ -n "$win" ]] || fail "no window titled Kestrane"
activate() {
  if [[ $pass == openbox ]]; then xdotool windowactivate --sync "$win"; else xdotool windowfocus --sync "$win"; fi
}
activate
sleep 0.5
# A loaded machine may open the menu after the item's key has gone by: then try again.
dlg=
for _ in 1 2 3; do
  xdotool key alt+r; sleep 0.8; xdotool key r
  dlg=$(find_window '経路探索用' 50)
  [[ -n "$dlg" ]] && break
  xdotool key Escape Escape; sleep 0.3; activate
done
[[ -n "$dlg" ]] || fail "the search setup dialog did not open"
sleep 0.5
# Where a window's client area begins on the screen (xdotool's geometry counts a window
# manager's title bar twice).
origin() { xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF} END {print x, y}'; }
read -r dx dy <<<"$(origin "$dlg")"
# 実行 at (101, 307) 50 x 14 dialog units, 7 x 13 pixels per 4 x 8 units.
xdotool mousemove $((dx + 220)) $((dy + 510)) click 1
for _ in $(seq 100); do [[ -s route.dat ]] && break; sleep 0.1; done
[[ -s route.dat ]] || fail "the solver wrote no route.dat"
sleep 0.5
activate
read -r wx wy <<<"$(origin "$win")"
xdotool mousemove $((wx + 1150)) $((wy + 800)) click 1
sleep 0.3
xdotool key alt+n; sleep 0.7
xdotool key alt+p; sleep 0.4; xdotool key s
sleep 1
shot placed
# The view begins at the first white row below the menu bar.
top=$(convert "$work/placed.png" -crop 1x80+$((wx + 3))+"$wy" txt:- |
  awk -F'[:, ]+' '/#FFFFFF/ {print $2; exit}')
[[ -n "$top" ]] || fail "no view below the menu bar"
cx=$((wx + nx + 7)); cy=$((wy + top + ny + 7))

xdotool mousemove $((cx - 1)) "$cy"; sleep 0.2; xdotool mousemove "$cx" "$cy"; sleep 1.5
shot hover
xdotool key space; sleep 0.3   # pause, so that only the tooltip differs
shot paused1; sleep 0.6; shot paused2
(( $(changed paused1 paused2) == 0 )) || fail "Space did not pause the packets"
xdotool key space; sleep 0.6
shot resumed
(( $(changed paused2 resumed) > 50 )) || fail "Space did not resume the packets"
tooltip=$(convert "$work/hover.png" -crop 200x150+"$cx"+"$((cy + 10))" -format %c histogram:info:- |
  awk '/#FFFFDC|#FFFFE1|#FFFFDD/ {n += $1} END {print n + 0}')

xdotool click 1; sleep 0.6
xdotool key space; sleep 0.3   # paused again: the screenshots compare the picture alone
shot selected
highlight=$(convert "$work/selected.png" -format %c histogram:info:- |
  awk -F'[(),]' '$2 > 200 && $3 > 110 && $3 < 190 && $4 < 110 {n += $1} END {print n + 0}')
if [[ ${READING_SHOT:-} ]]; then
  if [[ $pass == bare ]]; then cp "$work/selected.png" "$READING_SHOT"; else cp "$work/selected.png" "${READING_SHOT%.png}-$pass.png"; fi
fi

xdotool mousemove 500 420; sleep 0.2
for _ in 1 2 3 4; do xdotool click 4; sleep 0.15; done
sleep 0.5; shot zoomed
xdotool mousemove 1100 850 mousedown 1; sleep 0.1
xdotool mousemove 1050 820; sleep 0.1; xdotool mousemove 1000 800; sleep 0.1; xdotool mouseup 1
sleep 0.5; shot panned
xdotool mousemove 1100 900 click 3; sleep 0.8
shot menu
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
for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; sleep 0.1; done
run_pass openbox
echo "x11 reading: ok"
