#!/usr/bin/env bash
# Input reaches the saver exactly as it happens. A right button ends it on
# the press: held down, the saver is gone before the button is released.
# A pointer movement counts when its point differs from where the pointer
# stood at the start: with the pointer at (X, Y) at the start, a movement
# to the mirrored point (Y, X) ends it (a point passed on as y, x would
# look like the start and would not).
set -euo pipefail
# shellcheck source=../../harness/native.bash
source "$(dirname "${BASH_SOURCE[0]}")/../../harness/native.bash"
e2e_setup
e2e_ensure_display

start_at() {
  e2e_move_mouse "$1" "$2"
  e2e_start_saver /s
  e2e_wait_fullscreen_window 20
  sleep 0.5
}

# case: button | the pointer stays where it is, the button held down
for button in 3 1 2; do
  e2e_note "case button $button held down"
  start_at 512 384
  xdotool mousedown "$button"
  if ! e2e_wait_exit 1; then
    xdotool mouseup "$button"
    e2e_fail "button $button: the saver did not end on the press (still running with the button held)"
  fi
  xdotool mouseup "$button"
  [ "$E2E_SAVER_STATUS" = 0 ] || e2e_fail "button $button: the saver ended with status $E2E_SAVER_STATUS"
done

# case: start point | the point the pointer moves to
cases=(
  "200 600|600 200"
  "700 100|100 700"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r start to <<<"$entry"
  e2e_note "case start at ($start), a movement to ($to)"
  # shellcheck disable=SC2086 # x and y
  start_at $start
  # shellcheck disable=SC2086
  e2e_move_mouse $to
  e2e_wait_exit 1 || e2e_fail "a movement from ($start) to ($to) did not end the saver"
  [ "$E2E_SAVER_STATUS" = 0 ] || e2e_fail "($to): the saver ended with status $E2E_SAVER_STATUS"
done
echo "saver exact input: passed"
