#!/usr/bin/env bash
# orvalie drawing into a host's window (a preview pane's 320 x 240), named
# by XSCREENSAVER_WINDOW with --root and by --window-id: leaves appear in
# it and nowhere else, input does not end it, a resize redraws it at the
# new size, SIGTERM ends it with 0, and the settings given on the command
# line write no file.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../harness/embedded.bash"
embedded_setup
# A small window holds few leaves, and near ones cover others.
LEAVES_LEAST_COLOURS=2

# HOW: "variable" (XSCREENSAVER_WINDOW and --root) or "option" (--window-id).
run_in_host() {
  local how=$1 area="320x240+100+100"
  host_open 320 240 100 100
  e2e_screenshot "$how-before"
  local before=$E2E_SCREENSHOT
  saver_start_in_host "$how" -nombre 20
  sleep 2
  saver_expect_running "before any input"
  e2e_screenshot "$how-leaves"
  local leaves=$E2E_SCREENSHOT changed
  leaves_expect_leaves_on_black "$(picture_part "$leaves" "$area" "$how-inside")"
  changed=$(leaves_changed_pixels "$(picture_outside "$before" "$area" "$how-outside-before")" \
    "$(picture_outside "$leaves" "$area" "$how-outside-after")")
  [ "$changed" -eq 0 ] || e2e_fail "$how: $changed pixels changed outside the host window"

  # The host owns the input: moves, clicks and keys leave the saver running.
  xdotool mousemove 150 150 mousemove 400 300 click 1 key a key Escape
  sleep 0.5
  saver_expect_running "on input in embedded mode"

  # Grown, the window shows the host's grey where it is new until the
  # saver repaints it whole at the new size.
  host_do resize 400 300
  sleep 1
  e2e_screenshot "$how-resized"
  picture_expect_drawing_within "$E2E_SCREENSHOT" "400x300+100+100"
  local grey
  grey=$(picture_colour_pixels "$(picture_part "$E2E_SCREENSHOT" "400x300+100+100" "$how-resized-inside")" '#808080')
  [ "$grey" -eq 0 ] || e2e_fail "$how: $grey pixels of the grown window were not repainted"

  saver_terminate
  e2e_expect_exit 0 2
  host_close
}

run_in_host variable
run_in_host option
[ ! -e "$XDG_CONFIG_HOME/orvalie/win.ini" ] || e2e_fail "settings given on the command line were written to the file"
e2e_note "passed"
