#!/usr/bin/env bash
# orvalie --root without XSCREENSAVER_WINDOW draws on the root window; when
# it ends (SIGTERM, SIGINT; animating or after the cut-off) the root shows
# its own background again, pixel for pixel as before: no last frame left
# where the desktop's colour was.
set -euo pipefail
# shellcheck source=../../harness/embedded.bash
source "$(dirname "${BASH_SOURCE[0]}")/../../harness/embedded.bash"
embedded_setup
# Where the pointer is, the picture does not change.
e2e_move_mouse 1000 10

# case: signal | further arguments
cases=(
  "TERM|"
  "INT|"
  "TERM|-nbsec0cpu 1"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r signal arguments <<<"$entry"
  name="SIG$signal${arguments:+ $arguments}"
  e2e_note "case $name"
  e2e_screenshot "before"
  before=$E2E_SCREENSHOT
  # shellcheck disable=SC2086 # the words of the case
  e2e_start_saver --root -nombre 30 $arguments
  sleep 2
  saver_expect_running "$name: on the root window"
  e2e_screenshot "drawn"
  drawn=$(leaves_changed_pixels "$before" "$E2E_SCREENSHOT")
  [ "$drawn" -gt 0 ] || e2e_fail "$name: the saver drew nothing on the root window"
  kill "-$signal" "$(x11_e2e_saver_process)"
  e2e_expect_exit 0 5
  sleep 0.3
  e2e_screenshot "after"
  left=$(leaves_changed_pixels "$before" "$E2E_SCREENSHOT")
  [ "$left" -eq 0 ] || e2e_fail "$name: $left pixels of the saver's picture stay on the root window after it ended"
done
e2e_note "passed"
