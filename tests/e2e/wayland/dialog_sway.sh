#!/usr/bin/env bash
# "orvalie -c" of the Wayland build on sway headless: the GTK dialog opens
# as a native Wayland window (no X display) with the keyboard; typed
# digits replace the selected speed and Return is OK: the profile holds
# the new speed and the status is 0. Escape closes it with 0 too.
#   ORVALIE_BIN, ORVALIE_VIRTUAL_INPUT: the saver and the input client
set -euo pipefail
# shellcheck source=../../harness/compositor.bash
source "$(dirname "${BASH_SOURCE[0]}")/../../harness/compositor.bash"
test_begin sway

sway_start 1 "output HEADLESS-1 resolution 1024x768 position 0 0"
input_start
unset DISPLAY

# The dialog's window as sway has it: "title shell focused", or nothing.
dialog_window() {
  swaymsg -t get_tree -r | python3 -c '
import json, sys
def walk(node):
    if node.get("pid"):
        print(node.get("name"), node.get("shell"), node.get("focused"))
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        walk(child)
walk(json.load(sys.stdin))'
}

open_dialog() {
  probe_start "$ORVALIE_BIN" dialog -c
  for _ in $(seq 50); do
    [ -n "$(dialog_window)" ] && break
    sleep 0.1
  done
  # GTK sets the focus a moment after the window maps.
  sleep 0.5
}

# Waits at most 3 s for the dialog to end by itself.
wait_for_end() {
  probe_wait 3
  [ "$probe_status" != running ] || fail "$1 did not close the dialog"
}

type_keys() {
  local code
  for code in "$@"; do
    input_say key "$code" press
    input_say key "$code" release
  done
}

open_dialog
window=$(dialog_window)
[[ $window == *"xdg_shell True" ]] || fail "no focused native dialog window: '$window'"
# 4 and 5 (evdev 5 and 6) over the selected speed, then Return.
type_keys 5 6 28
wait_for_end Return
[ "$probe_status" -eq 0 ] || fail "OK gave status $probe_status"
grep -qx 'Vitesse=45' "$XDG_CONFIG_HOME/orvalie/win.ini" 2>/dev/null ||
  fail "the profile does not hold the typed speed: $(cat "$XDG_CONFIG_HOME/orvalie/win.ini" 2>/dev/null)"

open_dialog
type_keys 1
wait_for_end Escape
[ "$probe_status" -eq 0 ] || fail "Escape gave status $probe_status"
[ -z "$(dialog_window)" ] || fail "the dialog is still there after Escape"
test_end dialog
