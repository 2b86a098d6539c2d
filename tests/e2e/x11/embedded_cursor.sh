#!/usr/bin/env bash
# The pointer over a host's window keeps the host's cursor: during an
# embedded run (--window-id, XSCREENSAVER_WINDOW with --root) and after it,
# the server shows there the same cursor as before the saver started (the
# host's crosshair, or the one the window inherits), never a hidden one.
set -euo pipefail
# shellcheck source=../../harness/embedded.bash
source "$(dirname "${BASH_SOURCE[0]}")/../../harness/embedded.bash"
embedded_setup
[ -x "${ORVALIE_CURSOR_PROBE:-}" ] || e2e_fail "ORVALIE_CURSOR_PROBE is not an executable"

cursor_now() {
  sleep 0.2
  "$ORVALIE_CURSOR_PROBE" || e2e_fail "the cursor probe failed"
}

# case: how the saver is told the window | the host's own cursor (1) or none (0)
cases=(
  "option|1"
  "variable|1"
  "option|0"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r how own <<<"$entry"
  name="$how-$([ "$own" = 1 ] && echo own-cursor || echo inherited-cursor)"
  e2e_note "case $name"
  host_open 320 240 100 100
  [ "$own" = 0 ] || host_do cursor
  e2e_move_mouse 260 220
  before=$(cursor_now)
  [ "$before" != hidden ] || e2e_fail "$name: the host's window shows no cursor before the saver starts"
  saver_start_in_host "$how" -nombre 20
  sleep 1
  saver_expect_running "$name: with the pointer over the host"
  during=$(cursor_now)
  # Out and back in: the server picks the window's cursor afresh.
  e2e_move_mouse 900 700
  e2e_move_mouse 250 210
  again=$(cursor_now)
  saver_terminate
  e2e_expect_exit 0 2
  after=$(cursor_now)
  e2e_note "$name: before $before, during $during and $again, after $after"
  [ "$during" = "$before" ] && [ "$again" = "$before" ] ||
    e2e_fail "$name: the cursor over the host's window changed while the saver ran ($before to $during, $again)"
  [ "$after" = "$before" ] || e2e_fail "$name: the host's window lost its cursor after the saver ran ($before to $after)"
  host_close
done
e2e_note "passed"
