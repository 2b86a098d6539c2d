#!/usr/bin/env bash
# orvalie --watch on mutter headless, its idle source GNOME's idle monitor
# on the session bus: the saver after the timeout, ended by a key and
# started again; org.freedesktop.ScreenSaver.Inhibit (the watcher owns the
# name: nobody else does without gnome-settings-daemon) holds it off;
# mutter killed ends the watcher with 1. Then in a GNOME session
# (gnome-session-binary --builtin, a session of no required components,
# which starts gsd-screensaver-proxy): org.gnome.SessionManager.Inhibit
# with the idle flag, and org.freedesktop.ScreenSaver.Inhibit, which the
# proxy turns into it, hold it off until released; those rows are skipped,
# with the reason, where no session can be made.
#   ORVALIE_BIN, ORVALIE_REMOTE_INPUT, ORVALIE_INHIBIT_CLIENT
set -euo pipefail
here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source=../../harness/compositor.bash
source "$here/../../harness/compositor.bash"
# shellcheck source=../../harness/gnome.bash
source "$here/../../harness/gnome.bash"
# shellcheck source=../../harness/watch.bash
source "$here/../../harness/watch.bash"
gnome_test_begin mutter
[ -x "${ORVALIE_INHIBIT_CLIENT:-}" ] || { echo "ORVALIE_INHIBIT_CLIENT is not set"; exit 1; }
mutter_start 1024x768 || { echo "mutter does not start here"; exit 77; }
gnome_input_start
trap '[ -z "$HOLDER_PID" ] || kill "$HOLDER_PID" 2>/dev/null; [ -z "$probe_pid" ] || pkill -TERM -P "$probe_pid"; gnome_stop; test_cleanup' EXIT

POINTER_HOME="10 10 1024 768"
# The saver is the watcher's child that runs (the screen cast is slow to
# start for each look).
covered() { true; }

row_idle_starts_and_restarts() { idle_row org.gnome.Mutter.IdleMonitor; }

# An inhibitor (inhibit_client's argument: none, session-manager) held
# in the session: no saver; released: the saver after the timeout.
session_row() {
  watch_start --timeout 2
  holder_start "$ORVALIE_INHIBIT_CLIENT" "$@" || return 0
  local held
  held=$(gdbus call --session -d org.gnome.SessionManager -o /org/gnome/SessionManager \
    -m org.gnome.SessionManager.IsInhibited 8)
  [ "$held" = "(true,)" ] || fail "the session says IsInhibited(8) $held with the inhibitor held"
  expect_no_saver_for 5 "an inhibitor of the session held"
  holder_say release
  expect_saver $((2 + SHOW_SLACK)) "the inhibitor released"
  watch_stop
  holder_end
}

row_session_manager_inhibit() { session_row session-manager; }
row_screensaver_inhibit_in_session() { session_row; }

row_compositor_killed() {
  watch_start --timeout 600
  sleep 1
  kill -KILL "$COMPOSITOR_PID"
  probe_wait 5
  [ "$probe_status" = 1 ] || fail "the watcher ended with $probe_status (not 1) when mutter was killed"
  grep -q "display is gone" "$work/watch.err" || fail "the watcher said: $(cat "$work/watch.err")"
}

run_rows idle_starts_and_restarts screensaver_inhibit compositor_killed

# mutter again, with the system bus gnome-session needs, and the session.
session_start() {
  gnome_stop
  gnome_launch mutter yes 1024x768 || { echo "mutter with a system bus does not start"; return 1; }
  gnome_input_start || return 1
  mkdir -p "$GNOME_DIR/.config/gnome-session/sessions"
  printf '[GNOME Session]\nName=Orvalie test\nRequiredComponents=\n' \
    >"$GNOME_DIR/.config/gnome-session/sessions/orvalie-test.session"
  gnome_run gnome-session.log /usr/libexec/gnome-session-binary --builtin --session=orvalie-test
  GNOME_HELPERS+=("$GNOME_LAST_PID")
  gnome_wait_for_name org.gnome.SessionManager || { echo "gnome-session: $(tail -n 3 "$GNOME_DIR/gnome-session.log")"; return 1; }
  gnome_wait_for_name org.freedesktop.ScreenSaver ||
    { echo "no gsd-screensaver-proxy in the session"; return 1; }
}
if [ ! -x /usr/libexec/gnome-session-binary ]; then
  echo "rows session_manager_inhibit, screensaver_inhibit_in_session skipped: no gnome-session-binary"
elif ! session_start; then
  echo "rows session_manager_inhibit, screensaver_inhibit_in_session skipped: no GNOME session could be made"
else
  run_rows session_manager_inhibit screensaver_inhibit_in_session
fi
test_end watch
