#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real window under Xvfb, first without a window manager, then under openbox. Without one:
# the main window takes the keyboard when shown, a dialog opens in its middle, the 表示 menu
# opens by its mnemonic, the lock panes follow Caps Lock, and after a modal dialog
# closes the keyboard comes back to the main window. Under openbox: the menu opens too, the
# restored frame lies inside the screen with its title bar, a dialog shows each time it opens,
# and a message box is wide enough for its caption. Every wait polls for what it waits for;
# nothing sleeps a fixed time.
set -euo pipefail
exe=$(realpath "$1")
fail() { echo "x11 smoke ($pass): $*"; [[ -f "$work/app.log" ]] && cat "$work/app.log"; exit 1; }
source "$(dirname "$0")/x11_waits.sh"
x11_scratch

# A server of its own: Xvfb picks a free display and writes its number once it is ready.
start_display() {
  : >"$work/display"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -noreset 3>"$work/display" 2>"$work/xvfb.log" &
  pids+=($!)
  poll 30 test -s "$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  export DISPLAY=:$(head -n 1 "$work/display")
}

start_program() {
  export XDG_CONFIG_HOME=$work/config HOME=$work/home
  mkdir -p "$HOME"
  unset WAYLAND_DISPLAY QT_QPA_PLATFORM
  (cd "$work" && exec "$exe") >"$work/app.log" 2>&1 &
  app_pid=$!
  pids+=($app_pid)
  await 60 "no window titled Kestrane" shown '^Kestrane'
  win=$(window_named '^Kestrane')
}

shot() { import -window root "$work/$1.png"; }
colours() { convert "$work/$1.png" -format %k info:; }
changed() { local n; n=$(compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1 || true); echo "${n%%[!0-9]*}"; }
# A screenshot that differs from `base` by more than `min` pixels, polled for.
differs() { shot "$2"; (($(changed "$1" "$2") > $3)); }
painted() { shot "$1"; (($(colours "$1") > 8)); }

# The menu opens by its mnemonic, sent to whichever window has the keyboard.
check_menu_opens() {
  await 30 "the screen looks blank" painted before
  xdotool key alt+v
  await 30 "the menu did not open" differs before menu 100
  echo "$pass: colours $(colours menu), pixels changed by the menu $(changed before menu)"
  xdotool key Escape Escape
  await 30 "the menu did not close" differs menu closed 100
}

# Geometry of a window's frame, left top width height, from its client area and the frame
# extents the window manager announces.
frame_of() {
  local info x y w h ext l r t b
  info=$(xwininfo -id "$1")
  x=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")
  y=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")
  w=$(awk '/Width:/ {print $NF}' <<<"$info")
  h=$(awk '/Height:/ {print $NF}' <<<"$info")
  ext=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ' ')
  IFS=, read -r l r t b <<<"${ext:-0,0,0,0}"
  echo $((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))
}
maximised() { xprop -id "$win" _NET_WM_STATE | grep -q MAXIMIZED_VERT; }

# --- without a window manager --------------------------------------------------------------
pass="no window manager"
start_display
start_program
# Nobody here gives a new window the keyboard: the program takes it when the window is shown.
await 30 "the main window did not take the keyboard when it was shown" focused "$win"
xdotool windowfocus --sync "$win"
await 30 "the main window did not take the keyboard" focused "$win"
xdotool mousemove --window "$win" 400 300 click 1
check_menu_opens
[[ ${SMOKE_SHOT:-} ]] && cp "$work/menu.png" "$SMOKE_SHOT"

# The lock panes follow the X server's notices: Caps Lock on shows its pane's text, off hides it.
lock_shot() { import -window root -crop 1280x40+0+984 "$work/$1.png"; }
lock_shot locks-off
xdotool key Caps_Lock
lit() { lock_shot locks-on; (($(changed locks-off locks-on) > 20)); }
await 30 "the Caps Lock pane did not light up" lit
xdotool key Caps_Lock
unlit() { lock_shot locks-off-again; (($(changed locks-off locks-off-again) == 0)); }
await 30 "the Caps Lock pane stayed lit" unlit
echo "$pass: the Caps Lock pane lit up and went out"

# A modal dialog opened and closed by keys: afterwards the keys reach the main window again.
dialog_round_trip alt+h a '^About Orlenby' "the About box" "$win"
shot after-dialog
xdotool key alt+v
await 30 "keys are lost after a modal dialog" differs after-dialog menu-after-dialog 100
echo "$pass: the keyboard came back after the About box"
xdotool key Escape Escape
await 30 "the menu did not close" menu_closed

# A dialog that nobody places opens in the middle of the main window (the whole screen here),
# not at (0, 0) over the menu bar.
menu_item alt+r r
await 30 "the search setup dialog did not open" shown '経路探索用'
dlg=$(window_named '経路探索用')
read -r dx dy dw dh <<<"$(frame_of "$dlg")"
echo "$pass: the search setup dialog opened at ($dx, $dy), $dw x $dh"
off_x=$((2 * dx + dw - 1280)) off_y=$((2 * dy + dh - 1024))
((off_x * off_x <= 4 && off_y * off_y <= 4)) ||
  fail "the search setup dialog opened at ($dx, $dy), not in the middle of the screen"
xdotool key Escape
await 30 "the search setup dialog did not close" gone '経路探索用'
await 30 "the keyboard did not come back after the search setup dialog" focused "$win"
kill -0 "$app_pid" || fail "the program ended early"
kill "$app_pid"
wait "$app_pid" 2>/dev/null || true

# --- under openbox ---------------------------------------------------------------------------
pass="openbox"
start_display
openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
poll 30 wm_ready || fail "openbox did not start: $(cat "$work/openbox.log")"
# Within the work area the route file exists and the graph file is unnamed: placement shows
# the "File Errer" box.
printf '   1      2      0.5\n' >"$work/route.dat"
start_program
await 30 "the window did not come up maximised" maximised
xdotool windowactivate --sync "$win"
await 30 "the main window did not take the keyboard" focused "$win"
check_menu_opens

# The restore button's effect: the frame goes back to its normal geometry, inside the screen.
wmctrl -i -r "$win" -b remove,maximized_vert,maximized_horz
await 30 "the window stayed maximised" eval '! maximised'
settled() { [[ "$(frame_of "$win")" == "$(sleep 0.1; frame_of "$win")" ]]; }
poll 10 settled || true
read -r fx fy fw fh <<<"$(frame_of "$win")"
echo "$pass: restored frame at ($fx, $fy), $fw x $fh"
((fx >= 0 && fy >= 0 && fx + fw <= 1280 && fy + fh <= 1024)) ||
  fail "the restored frame ($fx, $fy, $fw x $fh) does not lie inside the 1280 x 1024 screen"

# A dialog shows every time it is opened: made and withdrawn at once to lay it out, its window
# raced openbox, which now and then never showed it again, and the keys went to the invisible
# modal dialog. One time in ten it did; 25 openings of the search setup dialog catch that.
for ((i = 1; i <= 25; i++)); do
  dialog_round_trip alt+r r '経路探索用' "the search setup dialog (opening $i)" "$win"
done
echo "$pass: the search setup dialog showed at each of its 25 openings"

# A message box is wide enough for its caption in openbox's title bar.
xdotool windowactivate --sync "$win"
await 30 "the main window did not take the keyboard" focused "$win"
xdotool key alt+n
await 30 "the File Errer box did not open" shown '^File Errer$'
box=$(window_named '^File Errer$')
read -r bx by bw bh <<<"$(frame_of "$box")"
echo "$pass: the File Errer box is $bw px wide"
((bw >= 200)) || fail "the File Errer box is only $bw px wide: its caption is cut"
[[ ${SMOKE_BOX_SHOT:-} ]] && import -window root "$SMOKE_BOX_SHOT"
xdotool windowactivate --sync "$box" key Return
await 30 "the File Errer box did not close" gone '^File Errer$'
kill -0 "$app_pid" || fail "the program ended early"
echo "x11 smoke: ok"
