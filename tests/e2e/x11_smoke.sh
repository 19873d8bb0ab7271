#!/usr/bin/env bash
# The real window under Xvfb: find the main window titled "Kestrane", open the 表示 menu by
# its mnemonic, take screenshots and check that they show something and that the menu opened.
set -euo pipefail
exe=$1
work=$(mktemp -d)
xvfb_pid=""; app_pid=""
cleanup() {
  [[ -n "$app_pid" ]] && kill "$app_pid" 2>/dev/null || true
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

display=""
for n in $(seq 90 130); do
  if [[ ! -e /tmp/.X11-unix/X$n && ! -e /tmp/.X$n-lock ]]; then display=:$n; break; fi
done
[[ -n "$display" ]] || { echo "no free X display number"; exit 1; }
Xvfb "$display" -screen 0 1280x1024x24 -noreset >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [[ -e /tmp/.X11-unix/X${display#:} ]] && break; sleep 0.1; done
export DISPLAY=$display XDG_CONFIG_HOME=$work/config
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

cd "$work"
"$exe" >"$work/app.log" 2>&1 &
app_pid=$!
win=$(timeout 30 xdotool search --sync --onlyvisible --name '^Kestrane' | head -n 1)
[[ -n "$win" ]] || { echo "no window titled Kestrane"; cat "$work/app.log"; exit 1; }
xdotool windowfocus --sync "$win"
sleep 0.7
import -window root "$work/before.png"
xdotool key --window "$win" alt+v
sleep 0.7
import -window root "$work/menu.png"
colours=$(convert "$work/menu.png" -format %k info:)
changed=$(compare -metric AE "$work/before.png" "$work/menu.png" null: 2>&1 || true)
echo "colours: $colours, pixels changed by the menu: $changed"
[[ ${SMOKE_SHOT:-} ]] && cp "$work/menu.png" "$SMOKE_SHOT"
(( colours > 8 )) || { echo "the screen looks blank"; exit 1; }
(( ${changed%%[!0-9]*} > 100 )) || { echo "the menu did not open"; exit 1; }
# The lock panes follow the X server's notices: Caps Lock on shows its pane's text, off hides it.
xdotool key --window "$win" Escape
sleep 0.3
import -window root -crop 1280x40+0+984 "$work/locks-off.png"
xdotool key Caps_Lock
sleep 0.5
import -window root -crop 1280x40+0+984 "$work/locks-on.png"
xdotool key Caps_Lock
sleep 0.5
import -window root -crop 1280x40+0+984 "$work/locks-off-again.png"
lit=$(compare -metric AE "$work/locks-off.png" "$work/locks-on.png" null: 2>&1 || true)
back=$(compare -metric AE "$work/locks-off.png" "$work/locks-off-again.png" null: 2>&1 || true)
echo "status bar pixels changed by Caps Lock on: $lit, left changed after it went off: $back"
(( ${lit%%[!0-9]*} > 20 )) || { echo "the Caps Lock pane did not light up"; exit 1; }
(( ${back%%[!0-9]*} == 0 )) || { echo "the Caps Lock pane stayed lit"; exit 1; }
kill -0 "$app_pid" || { echo "the program ended early"; cat "$work/app.log"; exit 1; }
echo "x11 smoke: ok"
