# SPDX-License-Identifier: GPL-3.0-or-later
# Waits shared by the real-window tests (sourced). Each step waits for what the next one needs,
# polled every 0.1 s up to a bound generous enough for a loaded machine: quiet, a wait ends at the
# first poll that holds; loaded, it waits longer instead of sending keys into the void. The caller
# defines fail, which prints its message and ends the test.

# The test's scratch folder ($work) and the programs it starts ($pids), all gone when the script
# ends, the latest started first.
x11_scratch() {
  work=$(mktemp -d)
  pids=()
  trap x11_cleanup EXIT
}
x11_cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}

# Runs the command until it succeeds; false once `secs` seconds have gone by.
poll() {
  local secs=$1
  shift
  local until=$((SECONDS + secs))
  while :; do
    "$@" >/dev/null 2>&1 && return 0
    ((SECONDS < until)) || return 1
    sleep 0.1
  done
}

# await SECS WHAT COMMAND...: polls the command and fails with "WHAT" if it never holds.
await() {
  local secs=$1 what=$2
  shift 2
  poll "$secs" "$@" || fail "$what"
}

# The first visible window whose name matches, or nothing. A search walks the window tree, and a
# window that closes meanwhile (a window manager's frame, a tooltip) fails that walk with
# BadWindow, so a failed walk just answers nothing and is polled again.
window_named() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true; }
shown() { [[ -n "$(window_named "$1")" ]]; }
gone() { [[ -z "$(window_named "$1")" ]]; }

# Whether one of the program's windows that lie above the others, outside any window manager's
# care, is mapped: its menus (the bar's drop-downs and the context menu) and tooltips. Qt marks
# a tooltip's _NET_WM_WINDOW_TYPE; a context menu's type is no different from a window's.
floating() {
  local w
  for w in $(xdotool search --onlyvisible --classname '^kestrane$' 2>/dev/null); do
    xwininfo -id "$w" 2>/dev/null | grep -q 'Override Redirect State: yes' || continue
    if xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _NET_WM_WINDOW_TYPE_TOOLTIP; then
      [[ $1 == tooltip ]] && return 0
    else
      [[ $1 == menu ]] && return 0
    fi
  done
  return 1
}
menu_shown() { floating menu; }
menu_closed() { ! floating menu; }
tooltip_shown() { floating tooltip; }

# Whether the window has the keyboard.
focused() { [[ "$(xdotool getwindowfocus 2>/dev/null)" == "$1" ]]; }

# A menu item by its keys: the first opens the menu, the second is sent once the menu is up, and
# the menu closes when the item is taken.
menu_item() {
  xdotool key "$1"
  await 30 "the menu did not open for $1" menu_shown
  xdotool key "$2"
  await 30 "the menu stayed open after $1 $2: the item was not taken" menu_closed
}

# A modal dialog opened by a menu item and closed by Escape: it shows, takes the keyboard and
# closes, and the keyboard comes back to the window given.
# Usage: dialog_round_trip MENU_KEY ITEM_KEY TITLE_PATTERN WHAT BACK_WINDOW
dialog_round_trip() {
  local dlg
  menu_item "$1" "$2"
  await 30 "$4 did not open" shown "$3"
  dlg=$(window_named "$3")
  await 30 "$4 did not take the keyboard" focused "$dlg"
  xdotool key Escape
  await 30 "$4 did not close" gone "$3"
  await 30 "the keyboard did not come back to the main window after $4" focused "$5"
}
