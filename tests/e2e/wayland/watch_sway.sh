#!/usr/bin/env bash
# orvalie --watch on sway headless, its idle source sway's org_kde_kwin_idle:
# one row a behaviour, each with a watcher of its own (its lock and
# org.freedesktop.ScreenSaver on a private session bus). The saver after
# the timeout, ended by a key and started again; input every second holds
# it off; a window holding a zwp_idle_inhibitor_v1 holds it off until the
# inhibitor goes; org.freedesktop.ScreenSaver.Inhibit holds it off; a
# saver already running is left alone; the profile's timeout shortened
# while it waits takes hold at once, and ScreenSaveActive=0 pauses it;
# sway killed ends the watcher with 1.
#   ORVALIE_BIN, ORVALIE_VIRTUAL_INPUT, ORVALIE_IDLE_INHIBIT_CLIENT,
#   ORVALIE_INHIBIT_CLIENT
set -euo pipefail
# shellcheck source=../../harness/compositor.bash
source "$(dirname "${BASH_SOURCE[0]}")/../../harness/compositor.bash"
# shellcheck source=../../harness/watch.bash
source "$(dirname "${BASH_SOURCE[0]}")/../../harness/watch.bash"
test_begin sway
command -v dbus-daemon >/dev/null || { echo "no dbus-daemon"; exit 77; }
for client in "${ORVALIE_IDLE_INHIBIT_CLIENT:-}" "${ORVALIE_INHIBIT_CLIENT:-}"; do
  [ -x "$client" ] || { echo "ORVALIE_IDLE_INHIBIT_CLIENT or ORVALIE_INHIBIT_CLIENT is not set"; exit 1; }
done

sway_start 1 "output HEADLESS-1 resolution 1024x768 position 0 0" || { echo "sway cannot start here"; exit 77; }
input_start
dbus-daemon --session --fork --print-address=3 --print-pid=4 3>"$work/bus.address" 4>"$work/bus.pid" ||
  { echo "could not start a session bus"; exit 1; }
DBUS_SESSION_BUS_ADDRESS=$(cat "$work/bus.address")
export DBUS_SESSION_BUS_ADDRESS
watch_cleanup() {
  [ -z "$HOLDER_PID" ] || kill "$HOLDER_PID" 2>/dev/null || true
  [ -z "$probe_pid" ] || pkill -TERM -P "$probe_pid" 2>/dev/null || true
  kill "$(cat "$work/bus.pid")" 2>/dev/null || true
  test_cleanup
}
trap watch_cleanup EXIT

POINTER_HOME="10 10 1024 768"
# The output covered: the bar's red gone under the saver's black.
covered() {
  output_shot HEADLESS-1 "$work/shot.png" && [ "$(pixel "$work/shot.png" 500 5)" = "0,0,0" ]
}

row_idle_starts_and_restarts() {
  watch_start --timeout 2
  expect_saver $((2 + SHOW_SLACK)) "idle" || return 0
  grep -q "org_kde_kwin_idle" "$work/watch.err" || fail "the watcher named another source: $(cat "$work/watch.err")"
  input_say key 30 press
  input_say key 30 release
  expect_saver_gone "a key"
  kill -0 "$probe_pid" 2>/dev/null || fail "the watcher ended with its saver"
  expect_saver $((2 + SHOW_SLACK)) "idle again"
  input_say move 500 400 1024 768
  expect_saver_gone "a move"
  watch_stop
}

row_input_every_second() {
  watch_start --timeout 2
  local i
  for i in 1 2 3 4 5 6; do
    input_say move $((100 + i * 10)) 100 1024 768
    sleep 1
    [ -z "$(watch_child)" ] || { fail "a saver started after $i s of input every second"; break; }
  done
  watch_stop
}

row_saver_already_running() {
  local hand
  input_say move 10 10 1024 768
  harness_start_program "$work/hand.out" "$work/hand.err" "$ORVALIE_BIN" /s
  hand=$HARNESS_PROGRAM_PID
  local tries
  for tries in $(seq 50); do
    covered && break
    sleep 0.2
  done
  covered || { fail "the saver started by hand does not show"; kill "$hand"; return 0; }
  # No input: it would end the saver started by hand.
  probe_start "$ORVALIE_BIN" watch --watch --verbose --timeout 2
  expect_no_saver_for 5 "a saver already running"
  kill -TERM "$hand"
  harness_wait_status "$hand" 5 || fail "the saver started by hand did not end at SIGTERM"
  watch_stop
}

# The profile's [windows] section made of the lines given, as a settings
# program saves it: a new file renamed over the old one.
profile() {
  { echo "[windows]"; printf '%s\n' "$@"; } >"$XDG_CONFIG_HOME/orvalie/win.ini.new"
  mv "$XDG_CONFIG_HOME/orvalie/win.ini.new" "$XDG_CONFIG_HOME/orvalie/win.ini"
}

row_profile_changes() {
  mkdir -p "$XDG_CONFIG_HOME/orvalie"
  profile ScreenSaveTimeOut=600
  watch_start
  sleep 1
  profile ScreenSaveTimeOut=2
  expect_saver $((2 + SHOW_SLACK)) "the timeout shortened to 2 s" || return 0
  profile ScreenSaveTimeOut=2 ScreenSaveActive=0
  input_say move 300 300 1024 768
  expect_saver_gone "a move"
  expect_no_saver_for 5 "ScreenSaveActive=0"
  watch_stop
  rm -f "$XDG_CONFIG_HOME/orvalie/win.ini"
}

# Last: sway killed, once while the watcher waits and once while its saver shows.
row_compositor_killed() {
  watch_start --timeout 2
  expect_saver $((2 + SHOW_SLACK)) "idle" || return 0
  local child
  child=$(watch_child)
  kill -KILL "$COMPOSITOR_PID"
  probe_wait 5
  [ "$probe_status" = 1 ] || fail "the watcher ended with $probe_status (not 1) when sway was killed"
  sleep 1
  [ ! -e "/proc/$child" ] || [ "$(sed 's/^.*) //' "/proc/$child/stat" | cut -d' ' -f1)" = Z ] ||
    fail "the saver $child outlived sway"
  grep -q "display is gone" "$work/watch.err" || fail "the watcher said: $(cat "$work/watch.err")"
}

run_rows idle_starts_and_restarts input_every_second idle_inhibitor screensaver_inhibit saver_already_running profile_changes compositor_killed
test_end watch
