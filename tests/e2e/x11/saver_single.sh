#!/usr/bin/env bash
# One full-screen saver per display: a second orvalie started while one
# runs says so in one line and ends at once with status 0; the first keeps
# its window, its grabs (no other client can take them) and its picture,
# and input still ends it with 0. A preview in a host's window is no
# second saver: it runs beside the full-screen one and ends on SIGTERM.
set -euo pipefail
# shellcheck source=../../harness/embedded.bash
source "$(dirname "${BASH_SOURCE[0]}")/../../harness/embedded.bash"
embedded_setup

# Runs a second orvalie in the foreground; sets SECOND_STATUS (124: still
# running after SECONDS) and SECOND_STDERR.
run_second() {
  local seconds=$1
  shift
  SECOND_STDERR=$ORVALIE_ARTIFACTS/second.err
  SECOND_STATUS=0
  timeout -s KILL "$seconds" "$ORVALIE_BIN" "$@" >"$ORVALIE_ARTIFACTS/second.out" 2>"$SECOND_STDERR" ||
    SECOND_STATUS=$?
}

e2e_move_mouse 512 384
e2e_start_saver /s
e2e_wait_fullscreen_window 20
first_window=$E2E_WINDOW
sleep 0.5

# case: the second's arguments
for arguments in "/s" "" "-nombre 5"; do
  e2e_note "case a second orvalie ${arguments:-with no argument}"
  # shellcheck disable=SC2086 # the words of the case
  run_second 5 $arguments
  [ "$SECOND_STATUS" = 0 ] || e2e_fail "the second saver ended with status $SECOND_STATUS (137: it did not end)"
  [ "$(wc -l <"$SECOND_STDERR")" = 1 ] || e2e_fail "the second saver said: $(cat "$SECOND_STDERR")"
  e2e_note "second: $(cat "$SECOND_STDERR")"
  saver_expect_running "after a second saver started"
  [ "$(e2e_saver_windows)" = "$first_window" ] ||
    e2e_fail "the saver windows are now: $(e2e_saver_windows | tr '\n' ' ') (the first was $first_window)"
  if x11_e2e_others_can_grab; then
    e2e_fail "the first saver lost its grab of the pointer and keyboard"
  fi
done
leaves_expect_moving "first-after-second"

# A preview in a host's window beside it is not refused.
host_open 320 240 100 100
"$ORVALIE_BIN" --window-id "$((HOST_ID))" >"$ORVALIE_ARTIFACTS/preview.out" 2>"$ORVALIE_ARTIFACTS/preview.err" &
preview=$!
sleep 1
kill -0 "$preview" 2>/dev/null || e2e_fail "a preview beside the full-screen saver ended: $(cat "$ORVALIE_ARTIFACTS/preview.err")"
kill -TERM "$preview"
preview_status=0
wait "$preview" || preview_status=$?
[ "$preview_status" = 0 ] || e2e_fail "the preview ended with status $preview_status"
host_close
saver_expect_running "after a preview beside it"

e2e_move_mouse 300 300
e2e_expect_exit 0 2
[ ! -s "$X11_E2E_STDERR" ] || e2e_fail "the first saver wrote: $(cat "$X11_E2E_STDERR")"
e2e_note "passed"
