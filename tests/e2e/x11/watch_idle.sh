#!/usr/bin/env bash
# orvalie --watch on a real X server, its idle source the server's own
# idle counter: one row a behaviour, each with a watcher of its own (the
# lock and org.freedesktop.ScreenSaver on a private session bus). The
# saver after the timeout, ended by a move and started again; input, or
# XResetScreenSaver, or SimulateUserActivity every second holds it off;
# an inhibitor holds it off until released or until its holder leaves the
# bus; ScreenSaveActive=0 written while it runs pauses it; a saver already
# running is left alone; SIGTERM, SIGINT or SIGHUP ends both; a second
# watcher says so and ends with 0; the X server killed ends the watcher
# (and the saver it started) with 1; MIT-SCREEN-SAVER's events, the source
# where SYNC is missing, serve as well.
set -euo pipefail
# shellcheck source=../../harness/native.bash
source "$(dirname "${BASH_SOURCE[0]}")/../../harness/native.bash"
e2e_setup
[ -x "${ORVALIE_INHIBIT_CLIENT:-}" ] || e2e_fail "ORVALIE_INHIBIT_CLIENT is not set"

export XDG_RUNTIME_DIR=$ORVALIE_ARTIFACTS/runtime
mkdir -p "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
BUS_PID=
dbus-daemon --session --fork --print-address=3 --print-pid=4 3>"$ORVALIE_ARTIFACTS/bus.address" \
  4>"$ORVALIE_ARTIFACTS/bus.pid" || e2e_fail "could not start a session bus"
BUS_PID=$(cat "$ORVALIE_ARTIFACTS/bus.pid")
DBUS_SESSION_BUS_ADDRESS=$(cat "$ORVALIE_ARTIFACTS/bus.address")
export DBUS_SESSION_BUS_ADDRESS

INHIBIT_PID=
watch_cleanup() {
  [ -z "$INHIBIT_PID" ] || kill "$INHIBIT_PID" 2>/dev/null || true
  pkill -TERM -P "${E2E_SAVER_PID:-0}" 2>/dev/null || true
  e2e_cleanup
  [ -z "$BUS_PID" ] || kill "$BUS_PID" 2>/dev/null || true
}
trap watch_cleanup EXIT

# A deadline generous for a loaded machine: the saver's window within
# this many seconds after the timeout.
SHOW_SLACK=4
# The display the test was given, kept while a row runs on its own.
SHARED_DISPLAY=${DISPLAY:-}

watch_start() {
  e2e_move_mouse
  e2e_start_saver --watch --verbose "$@"
}

# The saver the watcher started, by its parent.
watch_child() {
  pgrep -P "$E2E_SAVER_PID" || true
}

# True when PID has ended within SECONDS: gone, or a zombie that its new
# parent has yet to reap.
process_ends_within() {
  local pid=$1 deadline
  deadline=$(($(date +%s%N) + $2 * 1000000000))
  while [ -e "/proc/$pid" ] && [ "$(sed 's/^.*) //' "/proc/$pid/stat" 2>/dev/null | cut -d' ' -f1)" != Z ]; do
    [ "$(date +%s%N)" -lt "$deadline" ] || return 1
    sleep 0.05
  done
}

watch_stop() {
  [ -n "$E2E_SAVER_PID" ] || return 0
  kill -TERM "$E2E_SAVER_PID"
  e2e_expect_exit 0 5
  e2e_wait_no_window 5 || e2e_fail "a saver window stays after the watcher ended"
}

watch_expect_no_saver_for() {
  local seconds=$1 why=$2 deadline
  deadline=$(($(date +%s) + seconds))
  while [ "$(date +%s)" -lt "$deadline" ]; do
    [ -z "$(e2e_saver_windows)" ] || e2e_fail "$why: a saver window appeared"
    e2e_saver_ended && e2e_fail "$why: the watcher ended with status $E2E_SAVER_STATUS"
    sleep 0.2
  done
}

watch_expect_saver() {
  e2e_wait_fullscreen_window "$1"
  [ -n "$(watch_child)" ] || e2e_fail "the saver on the screen is no child of the watcher"
}

# The watcher has taken org.freedesktop.ScreenSaver.
watch_wait_service() {
  local tries=0
  until gdbus call --session -d org.freedesktop.ScreenSaver -o /org/freedesktop/ScreenSaver \
    -m org.freedesktop.ScreenSaver.GetActive >/dev/null 2>&1; do
    [ $tries -lt 50 ] || e2e_fail "the watcher did not take org.freedesktop.ScreenSaver"
    sleep 0.1
    tries=$((tries + 1))
  done
}

watch_get_active() {
  gdbus call --session -d org.freedesktop.ScreenSaver -o /org/freedesktop/ScreenSaver \
    -m org.freedesktop.ScreenSaver.GetActive
}

inhibit_hold() {
  coproc INHIBIT { "$ORVALIE_INHIBIT_CLIENT" 2>>"$ORVALIE_ARTIFACTS/inhibit.err"; }
  INHIBIT_PID=$INHIBIT_PID
  local cookie
  read -r -t 5 cookie <&"${INHIBIT[0]}" || e2e_fail "the inhibit client got no cookie: $(cat "$ORVALIE_ARTIFACTS/inhibit.err")"
  e2e_note "inhibited, cookie $cookie"
}

row_idle_starts_and_restarts() {
  watch_start --timeout 2
  watch_expect_saver $((2 + SHOW_SLACK))
  [ "$(watch_get_active)" = "(true,)" ] || e2e_fail "GetActive says $(watch_get_active) while the saver shows"
  e2e_move_mouse
  e2e_wait_no_window 3 || e2e_fail "the saver did not end at a move"
  harness_running "$E2E_SAVER_PID" || e2e_fail "the watcher ended with its saver"
  [ "$(watch_get_active)" = "(false,)" ] || e2e_fail "GetActive says $(watch_get_active) after the saver ended"
  watch_expect_saver $((2 + SHOW_SLACK))
  watch_stop
}

row_input_every_second() {
  watch_start --timeout 2
  local i
  for i in 1 2 3 4 5 6; do
    e2e_move_mouse
    sleep 1
    [ -z "$(e2e_saver_windows)" ] || e2e_fail "a saver started after $i s of input every second"
  done
  watch_stop
}

# What X video players call while they play: XResetScreenSaver
# (xset s reset), which sets the idle counter back as input does.
row_screen_saver_reset_every_second() {
  watch_start --timeout 2
  local i
  for i in 1 2 3 4 5 6; do
    xset s reset || e2e_fail "xset could not reset the screen saver"
    sleep 1
    [ -z "$(e2e_saver_windows)" ] || e2e_fail "a saver started after $i s of XResetScreenSaver every second"
  done
  watch_stop
}

row_inhibit_until_released() {
  watch_start --timeout 2
  watch_wait_service
  inhibit_hold
  watch_expect_no_saver_for 5 "an inhibitor held"
  echo release >&"${INHIBIT[1]}"
  local answer
  read -r -t 5 answer <&"${INHIBIT[0]}" || e2e_fail "UnInhibit got no answer: $(cat "$ORVALIE_ARTIFACTS/inhibit.err")"
  watch_expect_saver $((2 + SHOW_SLACK))
  echo leave >&"${INHIBIT[1]}"
  wait "$INHIBIT_PID" || true
  INHIBIT_PID=
  watch_stop
}

row_inhibitor_leaves_the_bus() {
  watch_start --timeout 2
  watch_wait_service
  inhibit_hold
  watch_expect_no_saver_for 4 "an inhibitor held"
  echo leave >&"${INHIBIT[1]}"
  wait "$INHIBIT_PID" || true
  INHIBIT_PID=
  watch_expect_saver $((2 + SHOW_SLACK))
  watch_stop
}

row_paused_by_the_profile() {
  mkdir -p "$XDG_CONFIG_HOME/orvalie"
  printf '[windows]\nScreenSaveTimeOut=3\n' >"$(e2e_win_ini)"
  watch_start
  sleep 1
  # As a settings program writes it: a new file renamed over the old one.
  printf '[windows]\nScreenSaveTimeOut=3\nScreenSaveActive=0\n' >"$(e2e_win_ini).new"
  mv "$(e2e_win_ini).new" "$(e2e_win_ini)"
  watch_expect_no_saver_for 6 "ScreenSaveActive=0"
  printf '[windows]\nScreenSaveTimeOut=2\nScreenSaveActive=1\n' >"$(e2e_win_ini)"
  watch_expect_saver $((2 + SHOW_SLACK))
  watch_stop
  rm -f "$(e2e_win_ini)"
}

row_saver_already_running() {
  local hand
  e2e_move_mouse
  harness_start_program "$ORVALIE_ARTIFACTS/hand.log" "$ORVALIE_ARTIFACTS/hand.err" "$ORVALIE_BIN" /s
  hand=$HARNESS_PROGRAM_PID
  e2e_wait_fullscreen_window 20
  # No move: it would end the saver started by hand.
  e2e_start_saver --watch --verbose --timeout 2
  local i
  for i in $(seq 1 25); do
    [ -z "$(watch_child)" ] || e2e_fail "the watcher started a saver beside the one running"
    sleep 0.2
  done
  [ "$(e2e_saver_windows | wc -l)" = 1 ] || e2e_fail "saver windows: $(e2e_saver_windows | tr '\n' ' ')"
  kill -TERM "$hand"
  harness_wait_status "$hand" 5 || e2e_fail "the saver started by hand did not end at SIGTERM"
  watch_stop
}

row_signals_while_its_saver_runs() {
  local signal child
  for signal in TERM INT HUP; do
    watch_start --timeout 2
    watch_expect_saver $((2 + SHOW_SLACK))
    child=$(watch_child)
    kill -"$signal" "$E2E_SAVER_PID"
    e2e_expect_exit 0 5
    process_ends_within "$child" 1 || e2e_fail "SIG$signal: the saver $child outlived its watcher"
    e2e_wait_no_window 5 || e2e_fail "SIG$signal: a saver window stays"
  done
}

# SimulateUserActivity every second counts as input; GetActiveTime tells
# the seconds of the saver that runs.
row_simulated_activity() {
  watch_start --timeout 2
  watch_wait_service
  local i
  for i in 1 2 3 4 5 6; do
    gdbus call --session -d org.freedesktop.ScreenSaver -o /ScreenSaver \
      -m org.freedesktop.ScreenSaver.SimulateUserActivity >/dev/null || e2e_fail "SimulateUserActivity failed"
    sleep 1
    [ -z "$(e2e_saver_windows)" ] || e2e_fail "a saver started after $i s of SimulateUserActivity every second"
  done
  watch_expect_saver $((2 + SHOW_SLACK))
  sleep 2
  local seconds
  seconds=$(gdbus call --session -d org.freedesktop.ScreenSaver -o /org/freedesktop/ScreenSaver \
    -m org.freedesktop.ScreenSaver.GetActiveTime | sed -n 's/^(uint32 \([0-9]*\),)$/\1/p')
  [ -n "$seconds" ] && [ "$seconds" -ge 1 ] && [ "$seconds" -le 4 ] || e2e_fail "GetActiveTime says $seconds s after about 2 s"
  watch_stop
}

row_second_watcher() {
  watch_start --timeout 600
  sleep 0.5
  local status=0
  timeout -s KILL 5 "$ORVALIE_BIN" --watch >"$ORVALIE_ARTIFACTS/second.out" 2>"$ORVALIE_ARTIFACTS/second.err" ||
    status=$?
  [ "$status" = 0 ] || e2e_fail "the second watcher ended with status $status (137: it did not end)"
  [ "$(wc -l <"$ORVALIE_ARTIFACTS/second.err")" = 1 ] ||
    e2e_fail "the second watcher said: $(cat "$ORVALIE_ARTIFACTS/second.err")"
  e2e_note "second: $(cat "$ORVALIE_ARTIFACTS/second.err")"
  harness_running "$E2E_SAVER_PID" || e2e_fail "the first watcher ended"
  watch_stop
}

# Xvfb's SYNC and MIT-SCREEN-SAVER cannot be turned off: the fallback is
# chosen by name, as on a server without SYNC.
server_saver_timer() {
  xset q | awk '/timeout:/ { print $2, $4 }'
}

row_mit_screen_saver() {
  # The server's own timer, which the source sets, and gives back at the end.
  xset s 700 800
  local before
  before=$(server_saver_timer)
  ORVALIE_IDLE_SOURCE=mit-screen-saver watch_start --timeout 2
  watch_expect_saver $((2 + SHOW_SLACK))
  grep -q "MIT-SCREEN-SAVER" "$X11_E2E_STDERR" || e2e_fail "the watcher named another source: $(cat "$X11_E2E_STDERR")"
  e2e_move_mouse
  e2e_wait_no_window 3 || e2e_fail "the saver did not end at a move"
  harness_running "$E2E_SAVER_PID" || e2e_fail "the watcher ended with its saver"
  watch_expect_saver $((2 + SHOW_SLACK))
  watch_stop
  [ "$(server_saver_timer)" = "$before" ] ||
    e2e_fail "the server's screen-saver timer is $(server_saver_timer) after the watcher, not $before"
  xset s default
}

own_display() {
  if [ "$E2E_OWN_DISPLAY" = 1 ]; then
    xsession_stop
    E2E_OWN_DISPLAY=0
    SHARED_DISPLAY=
  fi
  unset DISPLAY
  xsession_start 1024x768 "$@" || e2e_fail "could not start Xvfb $*"
  E2E_OWN_DISPLAY=1
}

leave_own_display() {
  xsession_stop
  E2E_OWN_DISPLAY=0
  [ -z "$SHARED_DISPLAY" ] || export DISPLAY=$SHARED_DISPLAY
}

# Last: on an X server of its own, which it kills.
row_display_gone() {
  local timeout child
  # A long timeout: the watcher waiting; a short one: its saver showing.
  for timeout in 600 2; do
    own_display
    watch_start --timeout "$timeout"
    child=
    if [ "$timeout" = 2 ]; then
      watch_expect_saver $((2 + SHOW_SLACK))
      child=$(watch_child)
    else
      sleep 1
    fi
    kill -KILL "$XSESSION_XVFB_PID"
    e2e_wait_exit 5 || e2e_fail "timeout $timeout: the watcher still runs 5 s after its X server was killed"
    [ "$E2E_SAVER_STATUS" = 1 ] || e2e_fail "timeout $timeout: the watcher ended with status $E2E_SAVER_STATUS, not 1"
    [ -z "$child" ] || process_ends_within "$child" 3 || e2e_fail "the saver $child outlived its display"
    leave_own_display
  done
}

rows=(
  idle_starts_and_restarts
  input_every_second
  screen_saver_reset_every_second
  inhibit_until_released
  inhibitor_leaves_the_bus
  paused_by_the_profile
  saver_already_running
  signals_while_its_saver_runs
  simulated_activity
  second_watcher
  mit_screen_saver
  display_gone
)
for row in "${rows[@]}"; do
  e2e_note "row $row"
  "row_$row"
  e2e_note "row $row: passed (watcher said: $(tr '\n' '|' <"$X11_E2E_STDERR"))"
done
echo "watch: ${#rows[@]} rows passed"
