# shellcheck shell=bash
# shellcheck disable=SC2154 # work, probe_pid, probe_status and failures are compositor.bash's
# Sourced by the Wayland watcher tests after compositor.bash: the watcher
# started and stopped as a probe, its saver found as its child, and a
# holder of an inhibitor as a coprocess. The script defines covered (true
# while the saver's surface shows; "true" where it cannot look) and
# POINTER_HOME ("X Y WIDTH HEIGHT" for input_say move).
#   watch_start ARG...        the pointer moved home, then orvalie --watch --verbose ARG...
#   watch_stop                SIGTERM, status 0
#   watch_child               the saver the watcher started, if any
#   watch_wait_service        the watcher has taken org.freedesktop.ScreenSaver
#   expect_saver SECONDS WHY  the watcher's saver shows within SECONDS
#   expect_no_saver_for SECONDS WHY
#   expect_saver_gone WHY     the watcher's saver ended within 3 s
#   key_ends_saver WHY        a key (A) every half second until the saver
#                             ends, for at most 3 s: where covered cannot
#                             look, the saver may show a moment after it runs
#   holder_start PROGRAM [ARG...]  its first line read; holder_say release|leave; holder_end
#   run_rows ROW...           row_ROW each, a line each: passed, FAILED, or
#                             skipped with the reason a row gave to row_skip
#   idle_row SOURCE           a row: the saver after the timeout from the source
#                             the watcher names SOURCE, a key ends it, and again
# Rows every desktop shares: row_idle_inhibitor (a window holding the
# Wayland idle inhibitor, ORVALIE_IDLE_INHIBIT_CLIENT) and
# row_screensaver_inhibit (org.freedesktop.ScreenSaver.Inhibit held by
# ORVALIE_INHIBIT_CLIENT, with the watcher owning the name): no saver while
# held, the saver after the timeout once released.

# The saver's surface within this many seconds after the timeout.
SHOW_SLACK=4
HOLDER_PID=
ROW_SKIPPED=

row_skip() { ROW_SKIPPED=$1; }

run_rows() {
  local row before
  for row in "$@"; do
    before=$failures ROW_SKIPPED=
    "row_$row"
    # A row that failed half-way leaves its watcher: the next needs the lock.
    [ -z "$probe_pid" ] || probe_end TERM
    if [ -n "$ROW_SKIPPED" ]; then
      echo "row $row: skipped ($ROW_SKIPPED)"
    else
      echo "row $row: $([ "$failures" = "$before" ] && echo passed || echo FAILED) (watcher said: $(tr '\n' '|' <"$work/watch.err" 2>/dev/null))"
    fi
  done
}

watch_child() { [ -n "$probe_pid" ] && pgrep -P "$probe_pid" || true; }

watch_start() {
  # shellcheck disable=SC2086
  input_say move $POINTER_HOME
  probe_start "$ORVALIE_BIN" watch --watch --verbose "$@"
}

watch_stop() {
  probe_end TERM
  [ "$probe_status" = 0 ] || fail "the watcher ended with $probe_status at SIGTERM"
}

expect_saver() {
  local deadline=$(($(date +%s) + $1))
  until [ -n "$(watch_child)" ] && covered; do
    [ "$(date +%s)" -lt "$deadline" ] || { fail "$2: no saver from the watcher within $1 s"; return 1; }
    sleep 0.2
  done
}

expect_no_saver_for() {
  local deadline=$(($(date +%s) + $1))
  while [ "$(date +%s)" -lt "$deadline" ]; do
    [ -z "$(watch_child)" ] || { fail "$2: the watcher started a saver (it said: $(tr '\n' '|' <"$work/watch.err"))"; return 1; }
    kill -0 "$probe_pid" 2>/dev/null || { fail "$2: the watcher ended"; return 1; }
    sleep 0.2
  done
}

expect_saver_gone() {
  local tries
  for tries in $(seq 30); do
    [ -n "$(watch_child)" ] || return 0
    sleep 0.1
  done
  fail "$1: the saver stays"
}

# A holder (PROGRAM) as a coprocess: its first line said, then "release"
# and "leave" on its input.
holder_start() {
  coproc HOLDER { "$@" 2>>"$work/holder.err"; }
  HOLDER_PID=$HOLDER_PID
  local said
  read -r -t 5 said <&"${HOLDER[0]}" || { fail "the holder $1 said nothing: $(cat "$work/holder.err")"; return 1; }
}

holder_say() {
  local said
  echo "$1" >&"${HOLDER[1]}"
  [ "$1" = leave ] || read -r -t 5 said <&"${HOLDER[0]}" || fail "the holder did not answer $1"
}

holder_end() {
  holder_say leave
  wait "$HOLDER_PID" 2>/dev/null || true
  HOLDER_PID=
}

key_ends_saver() {
  local tries
  for tries in 1 2 3 4 5 6; do
    input_say key 30 press
    input_say key 30 release
    sleep 0.5
    [ -n "$(watch_child)" ] || return 0
  done
  fail "$1: the saver stays"
}

watch_wait_service() {
  local tries=0
  until gdbus call --session -d org.freedesktop.ScreenSaver -o /org/freedesktop/ScreenSaver \
    -m org.freedesktop.ScreenSaver.GetActive >/dev/null 2>&1; do
    [ $tries -lt 50 ] || { fail "the watcher did not take org.freedesktop.ScreenSaver"; return 1; }
    sleep 0.1
    tries=$((tries + 1))
  done
}

# The saver after the timeout from the idle source named SOURCE (in the
# watcher's verbose lines), ended by a key, and again: the watcher goes on.
idle_row() {
  watch_start --timeout 2
  expect_saver $((2 + SHOW_SLACK)) "idle" || return 0
  grep -q "$1" "$work/watch.err" || fail "the watcher named another source: $(cat "$work/watch.err")"
  key_ends_saver "a key"
  kill -0 "$probe_pid" 2>/dev/null || fail "the watcher ended with its saver"
  expect_saver $((2 + SHOW_SLACK)) "idle again"
  watch_stop
}

row_idle_inhibitor() {
  holder_start "$ORVALIE_IDLE_INHIBIT_CLIENT" || return 0
  watch_start --timeout 2
  expect_no_saver_for 5 "a window holding an idle inhibitor"
  holder_say release
  expect_saver $((2 + SHOW_SLACK)) "the idle inhibitor gone"
  watch_stop
  holder_end
}

row_screensaver_inhibit() {
  watch_start --timeout 2
  watch_wait_service || return 0
  holder_start "$ORVALIE_INHIBIT_CLIENT" || return 0
  expect_no_saver_for 5 "org.freedesktop.ScreenSaver.Inhibit held"
  holder_say release
  expect_saver $((2 + SHOW_SLACK)) "the inhibitor released"
  watch_stop
  holder_end
}
