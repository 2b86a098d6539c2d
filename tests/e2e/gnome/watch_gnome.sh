#!/usr/bin/env bash
# orvalie --watch on mutter headless, its idle source GNOME's idle monitor
# on the session bus: the saver after the timeout, ended by a key and
# started again; org.freedesktop.ScreenSaver.Inhibit (the watcher owns the
# name: nobody else does without gnome-settings-daemon) holds it off;
# mutter killed ends the watcher with 1.
#   ORVALIE_BIN, ORVALIE_REMOTE_INPUT, ORVALIE_INHIBIT_CLIENT (its row
#   is skipped without it)
set -euo pipefail
here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source=../../harness/compositor.bash
source "$here/../../harness/compositor.bash"
# shellcheck source=../../harness/gnome.bash
source "$here/../../harness/gnome.bash"
# shellcheck source=../../harness/watch.bash
source "$here/../../harness/watch.bash"
gnome_test_begin mutter
mutter_start 1024x768 || { echo "mutter does not start here"; exit 77; }
gnome_input_start
trap '[ -z "$HOLDER_PID" ] || kill "$HOLDER_PID" 2>/dev/null; [ -z "$probe_pid" ] || pkill -TERM -P "$probe_pid"; gnome_stop; test_cleanup' EXIT

POINTER_HOME="10 10 1024 768"
# The saver is the watcher's child that runs (the screen cast is slow to
# start for each look).
covered() { true; }

row_idle_starts_and_restarts() {
  watch_start --timeout 2
  expect_saver $((2 + SHOW_SLACK)) "idle" || return 0
  grep -q "org.gnome.Mutter.IdleMonitor" "$work/watch.err" || fail "the watcher named another source: $(cat "$work/watch.err")"
  input_say key 30 press
  input_say key 30 release
  expect_saver_gone "a key"
  kill -0 "$probe_pid" 2>/dev/null || fail "the watcher ended with its saver"
  expect_saver $((2 + SHOW_SLACK)) "idle again"
  watch_stop
}

row_screensaver_inhibit() {
  if [ ! -x "${ORVALIE_INHIBIT_CLIENT:-}" ]; then
    echo "row screensaver_inhibit skipped: no ORVALIE_INHIBIT_CLIENT in this build"
    return 0
  fi
  watch_start --timeout 2
  watch_wait_service || return 0
  holder_start "$ORVALIE_INHIBIT_CLIENT" || return 0
  expect_no_saver_for 5 "org.freedesktop.ScreenSaver.Inhibit held"
  holder_say release
  expect_saver $((2 + SHOW_SLACK)) "the inhibitor released"
  watch_stop
  holder_end
}

row_compositor_killed() {
  watch_start --timeout 600
  sleep 1
  kill -KILL "$COMPOSITOR_PID"
  probe_wait 5
  [ "$probe_status" = 1 ] || fail "the watcher ended with $probe_status (not 1) when mutter was killed"
  grep -q "display is gone" "$work/watch.err" || fail "the watcher said: $(cat "$work/watch.err")"
}

rows=(
  idle_starts_and_restarts
  screensaver_inhibit
  compositor_killed
)
for row in "${rows[@]}"; do
  before=$failures
  "row_$row"
  # A row that failed half-way leaves its watcher: the next needs the lock.
  [ -z "$probe_pid" ] || probe_end TERM
  echo "row $row: $([ "$failures" = "$before" ] && echo passed || echo FAILED) (watcher said: $(tr '\n' '|' <"$work/watch.err" 2>/dev/null))"
done
test_end watch
